/*
 * Answers the Диалоги calls with the program's form windows and Qt message boxes. Each call turns
 * its UTF-8 text into a QString, then runs the showing through В_потоке_интерфейса. The lambda
 * captures locals by reference, which holds only because that call waits for it to finish. While a
 * window is shown, a Над_окном_поверх_всех makes it a child of any shown stay-on-top window and
 * restores its parent when it goes out of scope.
 */
#include "shell/windows/window_dialogs.h"

#include <QApplication>
#include <QMessageBox>

#include "shell/windows/dialog_windows.h"
#include "shell/windows/ui_thread.h"

namespace korvella {
namespace {

QString Текст(std::string_view т) {
  // The size is given explicitly, so the view needs no terminating zero.
  return QString::fromUtf8(т.data(), static_cast<qsizetype>(т.size()));
}

// The shown window that stays on top, the active modal one first.
QWidget* Окно_поверх_всех(const QWidget& кроме) {
  auto Поверх = [&](QWidget* w) {
    return w && w != &кроме && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  };
  // The active modal window wins; otherwise the first qualifying window in Qt's top-level list.
  if (QWidget* модальное = QApplication::activeModalWidget(); Поверх(модальное)) return модальное;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (Поверх(w)) return w;
  return nullptr;
}

void Показать_окно_сообщения(QMessageBox::Icon значок, const QString& текст) {
  QMessageBox окно(значок, Заголовок_окна_сообщения(), текст, QMessageBox::Ok);
  // Plain text keeps a message containing angle brackets from being read as markup.
  окно.setTextFormat(Qt::PlainText);
  Над_окном_поверх_всех над(окно);
  окно.exec();
}

}  // namespace

Над_окном_поверх_всех::Над_окном_поверх_всех(QWidget& окно)
    : окно_(окно), родитель_(окно.parentWidget()), флаги_(окно.windowFlags()) {
  QWidget* верх = Окно_поверх_всех(окно);
  if (!верх) return;
  // The window keeps its own flags and gains stay-on-top.
  окно.setParent(верх, флаги_ | Qt::WindowStaysOnTopHint);
  перенесено_ = true;
}

Над_окном_поверх_всех::~Над_окном_поверх_всех() {
  // Only a window that was moved is given its old parent back.
  if (перенесено_) окно_.setParent(родитель_, флаги_);
}

QString Заголовок_окна_сообщения() { return "ЗРБ: Корвелла"; }

Диалоги_окнами::Диалоги_окнами(QWidget* главное_окно)
    : ошибка_(std::make_unique<TФорма_сообщение_об_ошибке>()),
      сообщение_(std::make_unique<TФорма_сообщение>(главное_окно)),
      вопрос_(std::make_unique<TФорма_вопрос_с_выбором>()) {}

Диалоги_окнами::~Диалоги_окнами() = default;

void Диалоги_окнами::Установить_главное_окно(QWidget* главное_окно) {
  // Only the message form follows the main window; the other two forms keep their placement.
  сообщение_->Центрировать_над(главное_окно);
}

void Диалоги_окнами::Ошибка(std::string_view т) {
  const QString текст = Текст(т);
  В_потоке_интерфейса([&] {
    Над_окном_поверх_всех над(*ошибка_);
    ошибка_->Показать(текст);
  });
}

void Диалоги_окнами::Сообщение(std::string_view т) {
  const QString текст = Текст(т);
  В_потоке_интерфейса([&] {
    Над_окном_поверх_всех над(*сообщение_);
    сообщение_->Показать(текст);
  });
}

bool Диалоги_окнами::Вопрос(std::string_view т) {
  const QString текст = Текст(т);
  bool ответ = false;
  В_потоке_интерфейса([&] {
    Над_окном_поверх_всех над(*вопрос_);
    // The answer is written inside the lambda and read after В_потоке_интерфейса returns.
    ответ = вопрос_->Спросить(текст);
  });
  return ответ;
}

void Диалоги_окнами::Простое_сообщение(std::string_view т) {
  const QString текст = Текст(т);
  В_потоке_интерфейса([&] { Показать_окно_сообщения(QMessageBox::NoIcon, текст); });
}

void Диалоги_окнами::Стандартная_ошибка(std::string_view т) {
  const QString текст = Текст(т);
  В_потоке_интерфейса([&] { Показать_окно_сообщения(QMessageBox::Critical, текст); });
}

}  // namespace korvella
