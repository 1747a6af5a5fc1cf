// Step 29, "Построение расписания для классов без разделения на группы": the
// calculation task of the main timetable with its attempts and its texts. The
// window shows the texts and runs Рассчитать() on the thread pool.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/step_model.h"
#include "timetable/gap_reduction.h"
#include "timetable/main_loop_completion.h"

namespace korvella {

// Attempt of the running calculation (1..66, then 67 without days off), for the
// progress text.
extern std::atomic<int> Номер_попытки;

class Модель_основного_расписания : public Модель_расчётного_шага {
 public:
  static constexpr int kНомер = 29;
  static constexpr int kПредел_попыток = 66;
  // The first attempt lays the days off evenly, knowing nothing of the hours the
  // optional timetables take from the classes; after it fails, each attempt lays
  // them where the classes can spare the teachers, and the main loop weighs each
  // pair by the days it can still use. After them one attempt, with the full
  // allowance, in which no teacher has a day off; the main loop draws nothing,
  // so one such attempt is all.
  static Раскладка_выходных Раскладка_попытки(int попытка);
  // From this attempt on, each failed layout by free hours moves the days off
  // of the teacher the main loop missed most (and he works them when no day is
  // left), and every other attempt lays the days off evenly again: the attempts
  // before it try the layouts that keep every day off.
  static constexpr int kПопытка_переноса = 11;
  // Up to this attempt a layout that has a teacher work a planned day off is
  // passed over without running the loop: most schools find a week that keeps
  // every day off a few layouts later, and only the rest need the loss.
  static constexpr int kПоследняя_попытка_со_всеми_выходными = 40;
  // Calculations that may end in a shortage of teachers, per opening of the window.
  static constexpr int kПредел_нехватки = 214;

  explicit Модель_основного_расписания(Среда& среда);
  ~Модель_основного_расписания() override;

  // The two labels and the left edge of the first one, as the outcome leaves them.
  const std::string& Надпись_на_форме() const { return надпись_; }
  const std::string& Вторая_надпись_на_форме() const { return вторая_надпись_; }
  int Левый_край_надписи() const { return левый_край_; }
  // The label while the calculation runs, with the iteration and attempt counters.
  static std::string Текст_хода_расчёта();
  // The calculation ran out of teachers to deprive of a day off.
  bool Нехватка_преподавателей() const { return нехватка_; }
  // After success: the teachers who work on a day their load gives them off.
  const std::vector<int>& Работают_в_выходной() const { return работают_в_выходной_; }

  std::string Сводка_расчёта() const override;

  // A successful calculation goes on to reduce the teachers' gaps, in the same
  // busy state, unless this is switched off ("Уменьшать окна преподавателей").
  void Уменьшать_окна(bool уменьшать) { уменьшать_окна_ = уменьшать; }
  bool Уменьшает_окна() const { return уменьшать_окна_; }
  // The reduction of the last calculation, when it ran.
  const std::optional<Итог_уменьшения_окон>& Уменьшение_окон() const { return уменьшение_окон_; }

  // Measures the time spent in the assignment routine (benchmarks).
  void Замерять(Замер_главного_цикла* замер) { замер_ = замер; }

  static std::string Текст_приглашения();

 protected:
  void Показать_данные() override;
  Итог Выполнить_расчёт() override;

 private:
  void Итог_в_надписи(Итог итог);
  void Запомнить_работающих_в_выходной();
  void Не_отпускать_самого_нужного();
  void Не_отпускать_в_тесный_день();
  void Не_отпускать_где_безнадёжно();
  std::string Текст_работающих_в_выходной() const;
  std::string Имена_работающих_в_выходной() const;

  std::string надпись_;
  std::string вторая_надпись_;
  int левый_край_ = 122;
  bool нехватка_ = false;
  Нехватка_класса класс_без_пар_{};  // with нехватка_: the class test's last refusal
  int расчётов_с_нехваткой_ = 0;
  int раскладок_с_потерей_ = 0;  // passed over: they took a planned day off
  bool неделя_поиском_ = false;  // the week came from the search, not the main loop
  int безнадёжных_раскладок_ = 0;  // attempts ended before their main loop
  Раскладка_выходных раскладка_ = Раскладка_выходных::Равномерная;  // of the accepted week
  std::vector<int> работают_в_выходной_;
  // Days on which a teacher is not to be off, learnt from the failed layouts.
  std::unique_ptr<Таблица_день_преподаватель> не_отпускать_;
  Замер_главного_цикла* замер_ = nullptr;
  bool уменьшать_окна_ = true;
  std::optional<Итог_уменьшения_окон> уменьшение_окон_;
  std::unique_ptr<Рабочая_память_достраивания> память_;
};

}  // namespace korvella
