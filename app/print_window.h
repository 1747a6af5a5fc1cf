// The print window: Qt's print preview of a sheet, with a second tool bar that
// says what to print — the sheet, one class or teacher or all of them, the day
// of the day's substitutions, one or several a page, the school in the title —
// and writes the same pages to a PDF file. Portrait or landscape, zoom, the
// printer and its page set-up are the preview's own.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "shell/environment.h"
#include "substitutions/printable_sheets.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPrintPreviewDialog;
class QPrintPreviewWidget;
class QPrinter;
class QWidget;

namespace korvella {

class Окно_печати {
 public:
  // Opens on `лист`, which must be printable (Препятствие_печати empty).
  Окно_печати(Среда& среда, Лист_печати лист, QWidget* родитель);
  ~Окно_печати();

  void Показать();

  QPrintPreviewDialog* Диалог() const { return диалог_.get(); }
  QPrintPreviewWidget* Просмотр() const { return просмотр_; }
  QPrinter& Принтер() const { return *принтер_; }
  QComboBox* Выбор_листа() const { return лист_; }
  QComboBox* Выбор_кого() const { return кого_; }
  QDateEdit* Дата() const { return дата_; }
  QCheckBox* Несколько_на_странице() const { return несколько_; }
  QLineEdit* Школа() const { return школа_; }
  QAction* Действие_PDF() const { return pdf_; }

  Лист_печати Лист() const;
  // The document the preview shows now.
  Документ_печати Документ() const;

  // The PDF file to write, asked with the file dialog; empty: cancelled.
  std::function<QString(const QString& предложение)> спросить_файл_pdf;
  // "Сохранить в PDF…".
  void Сохранить_PDF();

 private:
  void Добавить_панель();
  void Сменить_лист();
  void Запомнить_школу();
  void Обновить_просмотр();
  QAction* Кнопка_ориентации(bool альбомная) const;

  Среда& среда_;
  std::unique_ptr<QPrinter> принтер_;
  std::unique_ptr<QPrintPreviewDialog> диалог_;
  QPrintPreviewWidget* просмотр_ = nullptr;
  QComboBox* лист_ = nullptr;
  QComboBox* кого_ = nullptr;
  QAction* действие_кого_ = nullptr;
  QDateEdit* дата_ = nullptr;
  QAction* действие_даты_ = nullptr;
  QCheckBox* несколько_ = nullptr;
  QLineEdit* школа_ = nullptr;
  QAction* pdf_ = nullptr;
  std::vector<Преподаватель> преподаватели_;
};

// The sheet a tab prints: the day's substitutions on the substitutions and log tabs.
Лист_печати Лист_вкладки(int вкладка);

// "Печать…" on tab `вкладка`: the print window over that tab's sheet, or the
// error window when the sheet has nothing to print yet.
void Печать_вкладки(Среда& среда, int вкладка, QWidget* родитель);

}  // namespace korvella
