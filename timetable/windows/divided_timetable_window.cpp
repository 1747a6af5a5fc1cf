#include "timetable/windows/divided_timetable_window.h"

#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "shell/windows/exception_reporter.h"

namespace korvella {
namespace {

// The labels' left edges of the original layout; 90 is the leftmost of them.
constexpr int kСамый_левый_край = 90;

}  // namespace

TФорма_расчет_для_разделений::TФорма_расчет_для_разделений(Среда& среда, QWidget* родитель)
    : Окно_расчёта(среда, std::make_unique<Модель_расписания_разделений>(среда), родитель,
                   {.кнопка_остановки = true, .секундомер = true}) {}

std::string TФорма_расчет_для_разделений::Текст_приглашения() const {
  return Модель_расписания_разделений::Текст_приглашения();
}

void TФорма_расчет_для_разделений::Загрузить_из_модели() {
  Окно_расчёта::Загрузить_из_модели();
  Показать_надписи();
}

void TФорма_расчет_для_разделений::Перед_расчётом() {
  // The base shows its own busy text when the task starts; this step's follows
  // at once.
  QTimer::singleShot(0, this, Обработчик([this] { При_тике_секундомера(); }));
}

void TФорма_расчет_для_разделений::При_тике_секундомера() {
  if (!Идёт_расчёт()) return;
  Надпись_на_форме()->setIndent(120 - kСамый_левый_край);
  Надпись_на_форме()->setText(
      QString::fromStdString(Модель_расписания_разделений::Текст_хода_расчёта()));
}

void TФорма_расчет_для_разделений::После_расчёта(Итог итог) {
  Окно_расчёта::После_расчёта(итог);
  Показать_надписи();
}

void TФорма_расчет_для_разделений::Показать_надписи() {
  const auto& м = Модель_разделений();
  Показать_надписи_с_отступом(м.Надпись_на_форме(), м.Вторая_надпись_на_форме(),
                              std::max(0, м.Левый_край_надписи() - kСамый_левый_край));
}

}  // namespace korvella
