/*
 * Registers the timetable area's step models with the step registry. Each model is registered
 * under its step number: 18–22, 24 and 26–29.
 */
#include "timetable/steps.h"
#include "timetable/competence_step.h"
#include "timetable/curriculum_model.h"
#include "timetable/distribution_step.h"
#include "timetable/divided_curriculum_step.h"
#include "timetable/divided_distribution_step.h"
#include "timetable/divided_teacher_count_step.h"
#include "timetable/divided_teachers_step.h"
#include "timetable/divided_timetable_step.h"
#include "timetable/first_lesson_bans_step.h"
#include "timetable/main_timetable_step.h"

namespace korvella {

// Steps 23 and 25 are not registered here. Any other number given below would put the model under
// a different step.
void Зарегистрировать_шаги_расписания(Реестр_шагов& реестр) {
  Зарегистрировать_модель<Модель_учебного_плана_для_разделений>(реестр, 18);
  Зарегистрировать_модель<Модель_количества_преподавателей_с_разделениями>(реестр, 19);
  Зарегистрировать_модель<Модель_преподавателей_с_разделениями>(реестр, 20);
  Зарегистрировать_модель<Модель_распределения_с_разделениями>(реестр, 21);
  Зарегистрировать_модель<Модель_расписания_разделений>(реестр, 22);
  Зарегистрировать_модель<Модель_учебного_плана>(реестр, 24);
  Зарегистрировать_модель<Модель_таблицы_компетентности>(реестр, 26);
  Зарегистрировать_модель<Модель_распределения_нагрузки>(реестр, 27);
  Зарегистрировать_модель<Модель_запретов_на_первый_урок>(реестр, 28);
  Зарегистрировать_модель<Модель_основного_расписания>(реестр, 29);
}

}  // namespace korvella
