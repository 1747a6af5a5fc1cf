/*
 * Runs the main timetable calculation, adding a checkbox that sets whether the model reduces
 * teachers' gaps. The box is disabled from Перед_расчётом until the next load. After a finished
 * calculation its text gains the gap counts. Both loading and finishing rewrite the two labels,
 * indented relative to the leftmost edge. The second label wraps when the model lists day-off
 * workers, and the window grows to fit it.
 */
#include "timetable/windows/main_timetable_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <algorithm>

namespace korvella {
namespace {

// The labels' left edges of the original layout; 105 is the leftmost of them.
constexpr int kСамый_левый_край = 105;

// The checkbox's base text. Loading resets to it, which drops counts from an earlier run.
constexpr const char* kУменьшать_окна = "Уменьшать окна преподавателей";

}  // namespace

TФорма_расчета_без_разделений::TФорма_расчета_без_разделений(Среда& среда, QWidget* родитель)
    : Окно_расчёта(среда, std::make_unique<Модель_основного_расписания>(среда), родитель,
                   {.кнопка_остановки = true, .секундомер = true, .кнопка_продолжить = false}) {}

std::string TФорма_расчета_без_разделений::Текст_приглашения() const {
  return Модель_основного_расписания::Текст_приглашения();
}

void TФорма_расчета_без_разделений::Построить_дополнительные_элементы(QWidget* область) {
  флажок_окон_ = new QCheckBox(kУменьшать_окна, область);
  флажок_окон_->setObjectName("Флажок_уменьшать_окна");
  // The area must already have a layout, because the box is appended to it.
  область->layout()->addWidget(флажок_окон_);
  connect(флажок_окон_, &QCheckBox::toggled, this,
          [this](bool уменьшать) { Модель_расписания().Уменьшать_окна(уменьшать); });
}

void TФорма_расчета_без_разделений::Загрузить_из_модели() {
  Окно_расчёта::Загрузить_из_модели();
  Показать_надписи();
  флажок_окон_->setText(kУменьшать_окна);
  флажок_окон_->setChecked(Модель_расписания().Уменьшает_окна());
  // Re-enabled here because Перед_расчётом disabled it.
  флажок_окон_->setEnabled(true);
}

// The setting cannot change while a calculation runs.
void TФорма_расчета_без_разделений::Перед_расчётом() { флажок_окон_->setEnabled(false); }

void TФорма_расчета_без_разделений::При_тике_секундомера() {
  Надпись_на_форме()->setText(
      QString::fromStdString(Модель_основного_расписания::Текст_хода_расчёта()));
}

void TФорма_расчета_без_разделений::После_расчёта(Итог итог) {
  Окно_расчёта::После_расчёта(итог);
  // A shortage of teachers is a failure without the success display.
  Показать_надписи();
  const auto& уменьшение = Модель_расписания().Уменьшение_окон();
  // Any outcome other than Готово leaves the text without counts.
  if (итог != Итог::Готово) return;
  if (уменьшение) {
    // With a reduction, the text reads, for example, "... (окна: 40 → 25)".
    флажок_окон_->setText(QString("%1 (окна: %2 → %3)")
                              .arg(kУменьшать_окна)
                              .arg(уменьшение->до.окон)
                              .arg(уменьшение->после.окон));
  } else {
    // Without a reduction, the text shows the finished week's total number of gaps.
    флажок_окон_->setText(QString("%1 (окна: %2)")
                              .arg(kУменьшать_окна)
                              .arg(Готовая_неделя(среда().запись).Всего_окон()));
  }
}

void TФорма_расчета_без_разделений::Показать_надписи() {
  const auto& м = Модель_расписания();
  Показать_надписи_с_отступом(м.Надпись_на_форме(), м.Вторая_надпись_на_форме(),
                              std::max(0, м.Левый_край_надписи() - kСамый_левый_край));
  // The teachers named as working a day off may be many: their line wraps at the
  // window's width, and the window takes the lines it needs.
  Вторая_надпись()->setWordWrap(!м.Работают_в_выходной().empty());
  const int не_хватает =
      Вторая_надпись()->heightForWidth(Вторая_надпись()->width()) - Вторая_надпись()->height();
  // For example, a label needing 60 pixels at its width but only 20 high makes the window 40
  // pixels taller. The window is never shrunk here.
  if (не_хватает > 0) resize(width(), height() + не_хватает);
}

}  // namespace korvella
