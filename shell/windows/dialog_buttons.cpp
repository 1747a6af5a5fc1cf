/*
 * Installs one application-wide event filter for the dialog button rule: auto-default is switched
 * off on the push buttons of a dialog when the dialog is shown or a button takes the focus. Return
 * or Enter on a focused dialog button clicks it and is consumed. The filter is a child of the
 * application, so it lives as long as the application.
 */
#include "shell/windows/dialog_buttons.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace korvella {
namespace {

QDialog* Диалог_кнопки(const QPushButton* кнопка) {
  // window() is the top-level widget, so a button deep inside layouts still finds its dialog;
  // nullptr when that window is not a QDialog.
  return qobject_cast<QDialog*>(кнопка->window());
}

class Правило_кнопок_диалогов : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* объект, QEvent* событие) override {
    switch (событие->type()) {
      case QEvent::Show:
        // Before QDialog looks for an auto-default button to make its default.
        if (auto* диалог = qobject_cast<QDialog*>(объект))
          for (QPushButton* кнопка : диалог->findChildren<QPushButton*>())
            if (кнопка->window() == диалог) кнопка->setAutoDefault(false);
        return false;
      case QEvent::FocusIn:
        // A button added to a dialog already shown: before it would make itself the default.
        if (auto* кнопка = qobject_cast<QPushButton*>(объект); кнопка && Диалог_кнопки(кнопка))
          кнопка->setAutoDefault(false);
        return false;
      case QEvent::KeyPress: {
        auto* кнопка = qobject_cast<QPushButton*>(объект);
        if (кнопка == nullptr || Диалог_кнопки(кнопка) == nullptr) return false;
        const auto* клавиша = static_cast<QKeyEvent*>(событие);
        if (клавиша->key() != Qt::Key_Return && клавиша->key() != Qt::Key_Enter) return false;
        // Any modifier other than the keypad one, such as Ctrl+Enter, lets the key pass on
        // unchanged.
        if (клавиша->modifiers() & ~Qt::KeypadModifier) return false;
        if (кнопка->isEnabled()) кнопка->click();
        // The key is consumed even on a disabled button, so it never reaches the dialog's default
        // button.
        return true;
      }
      default:
        return false;
    }
  }
};

}  // namespace

void Установить_правило_кнопок_диалогов(QApplication& приложение) {
  приложение.installEventFilter(new Правило_кнопок_диалогов(&приложение));
}

}  // namespace korvella
