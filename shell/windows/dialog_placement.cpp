/*
 * Remembers where each dialog was last left relative to the main window and shows it there again.
 * One filter, owned by the main window and installed on the application, watches the
 * non-spontaneous Show and Hide of top-level dialogs. On show it moves a dialog its own code did
 * not place; on hide it stores the offset from the main window's centre, under a key made of the
 * class name and the object name or title. A property marks the dialogs the filter placed, so on
 * hide they lose the moved attribute again.
 */
#include "shell/windows/dialog_placement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <map>

#include "shell/windows/exception_reporter.h"

namespace korvella {
namespace {

// Set while the filter, not the dialog's code, has placed it.
constexpr const char* kПоставлен_фильтром = "korvella_placed";

class Места_диалогов : public QObject {
 public:
  explicit Места_диалогов(QWidget* главное_окно) : QObject(главное_окно), главное_(главное_окно) {
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* объект, QEvent* событие) override {
    const auto тип = событие->type();
    // Spontaneous events come from the window system, such as minimising and restoring; only the
    // application's own showing and hiding count.
    if ((тип != QEvent::Show && тип != QEvent::Hide) || событие->spontaneous() ||
        !объект->isWidgetType())
      return false;
    auto* диалог = qobject_cast<QDialog*>(объект);
    if (диалог == nullptr || !диалог->isWindow() || главное_.isNull()) return false;
    Обработать_событие([&] { тип == QEvent::Show ? При_показе(диалог) : При_скрытии(диалог); });
    return false;
  }

 private:
  static QString Ключ(const QDialog* диалог) {
    const QString имя =
        диалог->objectName().isEmpty() ? диалог->windowTitle() : диалог->objectName();
    // Dialogs of the same class and the same name share one remembered place.
    return QString(диалог->metaObject()->className()) + '/' + имя;
  }

  QPoint Центр_главного() const { return главное_->frameGeometry().center(); }

  void При_показе(QDialog* диалог) {
    // Placed by its own code: that place stands.
    if (диалог->testAttribute(Qt::WA_Moved)) return;
    const QSize размер = диалог->frameGeometry().size();
    const auto место = места_.find(Ключ(диалог));
    // The first time centred on the main window, as the toolkit would.
    const QPoint где =
        Центр_главного() +
        (место != места_.end() ? место->second : -QPoint(размер.width() / 2, размер.height() / 2));
    диалог->move(Место_в_пределах_экрана(главное_, где, размер));
    диалог->setProperty(kПоставлен_фильтром, true);
  }

  void При_скрытии(QDialog* диалог) {
    const bool наш = диалог->property(kПоставлен_фильтром).toBool();
    // A dialog its own code placed keeps that place, and its position is not recorded.
    if (диалог->testAttribute(Qt::WA_Moved) && !наш) return;
    места_[Ключ(диалог)] = диалог->pos() - Центр_главного();
    if (наш) {
      // Not an explicit place of the dialog's own: the next showing comes here again.
      диалог->setAttribute(Qt::WA_Moved, false);
      диалог->setProperty(kПоставлен_фильтром, QVariant());
    }
  }

  QPointer<QWidget> главное_;
  std::map<QString, QPoint> места_;
};

}  // namespace

void Запоминать_места_диалогов(QWidget* главное_окно) { new Места_диалогов(главное_окно); }

QPoint Место_в_пределах_экрана(const QWidget* окно, QPoint где, QSize размер) {
  const QScreen* экран = окно->screen() ? окно->screen() : QGuiApplication::primaryScreen();
  if (!экран) return где;
  const QRect поле = экран->availableGeometry();
  // std::max keeps the upper bound from falling below the lower one when the dialog is larger than
  // the available area; such a dialog is put at the area's top-left edge.
  return {std::clamp(где.x(), поле.left(), std::max(поле.left(), поле.right() - размер.width())),
          std::clamp(где.y(), поле.top(), std::max(поле.top(), поле.bottom() - размер.height()))};
}

}  // namespace korvella
