// "Отчет о заменах": the report of substitutions of a period, opened from the
// log tab's tool bar. The period is a month at first; "<<" and ">>" step it by
// whole months, the two date fields set any other. The rules live in
// substitutions/substitution_report.h.
#pragma once

#include <QDialog>
#include <memory>

#include "shell/environment.h"
#include "substitutions/substitution_report.h"

class QDateEdit;
class QLabel;
class QPushButton;

namespace korvella {

class Таблица_расписания;

class TФорма_отчет_о_заменах : public QDialog {
 public:
  TФорма_отчет_о_заменах(Среда& среда, QWidget* родитель);
  ~TФорма_отчет_о_заменах() override;

  // Builds the report of the period from the log and shows the form modally.
  void Показать();
  // The report again, for the period of the two fields.
  void Построить();
  // The period a month back or on: the whole month before or after the first day.
  void Сдвинуть_на_месяц(int месяцев);
  // "Вывод в файл Excel".
  void Вывести_в_файл();

  QDateEdit* Поле_с() const { return с_; }
  QDateEdit* Поле_по() const { return по_; }
  Таблица_расписания* Таблица_отчета() const { return таблица_; }
  QPushButton* Кнопка_вывода() const { return вывод_; }
  const Отчет_о_заменах& Отчет() const { return отчет_; }

 protected:
  // Enter in a date field takes the date (the report follows it) and goes on to
  // the grid; elsewhere it closes the form, as "Закрыть" is the default button.
  void keyPressEvent(QKeyEvent* событие) override;

 private:
  Среда& среда_;
  std::unique_ptr<Строковая_таблица> строки_;
  Отчет_о_заменах отчет_;
  QDateEdit* с_;
  QDateEdit* по_;
  QLabel* итог_;
  Таблица_расписания* таблица_;
  QPushButton* вывод_;
  bool строится_ = false;
};

}  // namespace korvella
