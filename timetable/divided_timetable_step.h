// Step 22, "Построение расписания для классов с разделениями на группы": the
// calculation task of the divided-group timetable with its runs and its texts.
// The window shows the texts and runs Рассчитать() on the thread pool.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "shell/step_model.h"
#include "timetable/divided_timetable.h"

namespace korvella {

// Run of the calculation in progress, 0..100.
extern std::atomic<int> Номер_попытки_разделений;

class Модель_расписания_разделений : public Модель_расчётного_шага {
 public:
  static constexpr int kНомер = 22;

  explicit Модель_расписания_разделений(Среда& среда);
  ~Модель_расписания_разделений() override;

  // The two labels and the left edge of the first one, as the outcome leaves them.
  const std::string& Надпись_на_форме() const { return надпись_; }
  const std::string& Вторая_надпись_на_форме() const { return вторая_надпись_; }
  int Левый_край_надписи() const { return левый_край_; }
  static std::string Текст_приглашения();
  static std::string Текст_хода_расчёта();

  // What the last calculation did.
  int Прогонов() const { return прогонов_; }
  int Корректировок() const { return корректировок_; }
  // Bans the relaxations cleared and the result keeps cleared.
  int Снятых_запретов() const { return снятых_запретов_; }
  std::string Сводка_расчёта() const override;

 protected:
  void Показать_данные() override;
  Итог Выполнить_расчёт() override;

 private:
  void Итог_в_надписи(Итог итог);
  // After the runs: a failure gives back every ban the relaxations cleared; a
  // success gives back those of teachers it has not put into a first lesson.
  void Вернуть_запреты(const Ход_расчёта_разделений& ход, bool успех);

  std::string надпись_;
  std::string вторая_надпись_;
  int левый_край_ = 90;
  int прогонов_ = 0;
  int корректировок_ = 0;
  int снятых_запретов_ = 0;
  std::unique_ptr<Работа_разделений> работа_;
};

}  // namespace korvella
