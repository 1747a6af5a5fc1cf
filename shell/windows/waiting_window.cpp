/*
 * Runs the work on Qt's global thread pool while a modal dialog with a running bar holds the
 * interface thread in exec(). The worker keeps any exception and then queues Закрыть to the
 * dialog's thread. Until then the dialog ignores both Escape and the close box. The busy flag
 * spans the wait, and a kept exception is rethrown on the caller's thread.
 */
#include "shell/windows/waiting_window.h"

#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QThreadPool>
#include <QVBoxLayout>
#include <exception>

#include "shell/environment.h"

namespace korvella {
namespace {

class Окно_ожидания : public QDialog {
 public:
  Окно_ожидания(QWidget* родитель, const QString& заголовок, const QString& текст)
      : QDialog(родитель, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("Окно_ожидания");
    setWindowTitle(заголовок);
    setModal(true);
    auto* слои = new QVBoxLayout(this);
    слои->addWidget(new QLabel(текст, this));
    auto* ход = new QProgressBar(this);
    ход->setRange(0, 0);  // no known end: the bar just runs
    ход->setTextVisible(false);
    слои->addWidget(ход);
    setMinimumWidth(360);
  }
  // The flag must be set before accept, so that nothing closing the window is refused any longer.
  void Закрыть() {
    можно_закрыть_ = true;
    accept();
  }
  // Escape reaches reject; until the work ends it does nothing.
  void reject() override {
    if (можно_закрыть_) QDialog::reject();
  }

 protected:
  void closeEvent(QCloseEvent* событие) override {
    if (можно_закрыть_)
      QDialog::closeEvent(событие);
    else
      событие->ignore();
  }

 private:
  bool можно_закрыть_ = false;
};

}  // namespace

void Выполнить_с_ожиданием(QWidget* родитель, const QString& заголовок, const QString& текст,
                           const std::function<void()>& работа) {
  Окно_ожидания окно(родитель, заголовок, текст);
  std::exception_ptr сбой;
  Флаг_занятости = true;
  // The task captures the locals by reference: exec returns only after the queued Закрыть, and
  // queuing it is the task's last step.
  QThreadPool::globalInstance()->start([&] {
    try {
      работа();
    } catch (...) {
      сбой = std::current_exception();
    }
    // Queued, Закрыть runs in exec's own event loop on the dialog's thread, never on the worker.
    QMetaObject::invokeMethod(&окно, [&окно] { окно.Закрыть(); }, Qt::QueuedConnection);
  });
  окно.exec();
  // The flag is cleared before any rethrow, so a failed work leaves it false.
  Флаг_занятости = false;
  if (сбой) std::rethrow_exception(сбой);
}

}  // namespace korvella
