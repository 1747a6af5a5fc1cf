#include "timetable/days_off_by_free_hours.h"

#include <algorithm>
#include <memory>

#include "core/failure.h"
#include "timetable/layout_check.h"
#include "timetable/max_flow.h"

namespace korvella {
namespace {

// The widest margin tried: cells of working teachers above a class's free hours,
// and available teachers above the classes free in an hour.
constexpr int kЗапас = 2;

struct Раскладка {
  const Входы_раскладки_по_свободным_часам& в;
  const std::vector<int>& порядок;
  const Выходные_преподавателей& план;
  const Таблица_день_преподаватель* не_отпускать;  // null = none
  std::vector<int> выходных;                 // [t]: planned days off
  std::vector<std::vector<int>> свободных;   // [c][d]: free hours of the class
  std::vector<std::vector<int>> ячеек;       // [c][t]: cells of the pair
  std::vector<std::vector<int>> классы;      // [t]: classes of the teacher
  std::vector<std::vector<int>> участники;   // [c]: teachers of the class
  std::vector<std::vector<int>> ячеек_дня;   // [c][d]: cells of working teachers
  std::vector<std::vector<char>> выходной;   // [t][d]: the flow's days off
  std::unique_ptr<Матрица_сети> сеть = std::make_unique<Матрица_сети>();
  std::unique_ptr<Матрица_сети> поток = std::make_unique<Матрица_сети>();
  std::unique_ptr<Таблица_час_преподаватель> доступность = std::make_unique<Таблица_час_преподаватель>();

  Раскладка(const Входы_раскладки_по_свободным_часам& входы, const std::vector<int>& п,
            const Выходные_преподавателей& пл)
      : в(входы),
        порядок(п),
        план(пл),
        не_отпускать(в.не_отпускать),
        выходных(в.T + 1, 0),
        свободных(в.K + 1, std::vector<int>(в.D + 1, 0)),
        ячеек(в.K + 1, std::vector<int>(в.T + 1, 0)),
        классы(в.T + 1),
        участники(в.K + 1),
        ячеек_дня(в.K + 1, std::vector<int>(в.D + 1, 0)),
        выходной(в.T + 1, std::vector<char>(в.D + 1, 0)) {
    // A plan above D working days (a cell of D hours or more) gives no day off.
    for (int t = 1; t <= в.T; ++t)
      выходных[t] = std::max(0, в.D - план.Вектор_рабочих_дней_преподавателей(t));
    for (int c = 1; c <= в.K; ++c)
      for (int d = 1; d <= в.D; ++d)
        for (int l = 1; l <= в.L; ++l) свободных[c][d] += в.запреты_классов(c, (d - 1) * в.L + l) == 0;
    for (const auto& пара : в.параллелепипед.Пары()) {
      ячеек[пара.класс][пара.преподаватель] = пара.конец - пара.начало;
      классы[пара.преподаватель].push_back(пара.класс);
      участники[пара.класс].push_back(пара.преподаватель);
    }
  }

  // Cells of class c whose teachers work on day d, given `выходной`.
  void Пересчитать_ячейки_дня() {
    for (int c = 1; c <= в.K; ++c)
      for (int d = 1; d <= в.D; ++d) ячеек_дня[c][d] = 0;
    for (int t = 1; t <= в.T; ++t)
      for (const int c : классы[t])
        for (int d = 1; d <= в.D; ++d)
          if (!выходной[t][d]) ячеек_дня[c][d] += ячеек[c][t];
  }

  void Поток(const std::vector<std::vector<char>>& можно, const std::vector<int>& доля) {
    const int сток = в.T + в.D + 2;
    сеть->Обнулить();
    for (int i = 1; i <= в.T; ++i) {
      const int t = порядок[i - 1];
      (*сеть)(1, i + 1) = выходных[t];
      for (int d = 1; d <= в.D; ++d) (*сеть)(i + 1, в.T + 1 + d) = можно[t][d];
    }
    for (int d = 1; d <= в.D; ++d) (*сеть)(в.T + 1 + d, сток) = доля[d];
    Максимальный_поток(*сеть, 1, сток, *поток);
    for (int i = 1; i <= в.T; ++i)
      for (int d = 1; d <= в.D; ++d) выходной[порядок[i - 1]][d] = (*поток)(i + 1, в.T + 1 + d) == 1;
    Пересчитать_ячейки_дня();
  }

  // A class and day with fewer cells of working teachers than free hours plus
  // the margin: its teacher off that day with the most cells there loses the
  // right to be off on it. False when no class is short.
  bool Снять_выходной_у_нехватки(int запас, std::vector<std::vector<char>>& можно) {
    for (int c = 1; c <= в.K; ++c)
      for (int d = 1; d <= в.D; ++d) {
        if (свободных[c][d] == 0 || ячеек_дня[c][d] >= свободных[c][d] + запас) continue;
        int кто = 0;
        for (int i = 1; i <= в.T; ++i) {
          const int t = порядок[i - 1];
          if (выходной[t][d] && ячеек[c][t] > 0 && (кто == 0 || ячеек[c][t] >= ячеек[c][кто])) кто = t;
        }
        if (кто == 0) continue;  // short with everyone at work: no layout helps here
        можно[кто][d] = 0;
        return true;
      }
    return false;
  }

  // Whether class c has a free hour on day d that teacher t may teach.
  bool День_пары(int c, int t, int d) const {
    for (int l = 1; l <= в.L; ++l)
      if (в.запреты_классов(c, (d - 1) * в.L + l) == 0 &&
          !(l == 1 && план.Копия_вектора_отказников(t) == 1))
        return true;
    return false;
  }

  // A cell of a teacher off some days that keeps fewer days for its hours than
  // the margin asks (at most one day to spare): the teacher loses the right to
  // his last such day off, the one where the class has the most free hours.
  // False when no cell is short.
  bool Снять_выходной_у_тесной_ячейки(int запас, std::vector<std::vector<char>>& можно) {
    const auto& пары = в.параллелепипед.Пары();
    const auto& ячейки_п = в.параллелепипед.Ячейки();
    for (const auto& пара : пары) {
      const int c = пара.класс, t = пара.преподаватель;
      if (выходных[t] == 0) continue;
      int дней = 0, день_выходного = 0;
      for (int d = 1; d <= в.D; ++d) {
        if (!День_пары(c, t, d)) continue;
        if (!выходной[t][d]) ++дней;
        else if (день_выходного == 0 || свободных[c][d] >= свободных[c][день_выходного])
          день_выходного = d;
      }
      if (день_выходного == 0) continue;
      int больше_всего_часов = 0;
      for (int я = пара.начало; я < пара.конец; ++я)
        больше_всего_часов = std::max(больше_всего_часов, ячейки_п[я].часы);
      if (дней >= больше_всего_часов + std::min(запас, 1)) continue;
      можно[t][день_выходного] = 0;
      return true;
    }
    return false;
  }

  // A class whose cells do not fit the days their teachers work (the layout
  // check's class condition): its teacher off on the day the class has most free
  // hours, the one with most hours in the class, loses the right to be off then.
  // False when every class fits.
  bool Снять_выходной_у_класса(std::vector<std::vector<char>>& можно) {
    for (int t = 1; t <= в.T; ++t)
      for (int d = 1; d <= в.D; ++d)
        for (int l = 1; l <= в.L; ++l)
          (*доступность)((d - 1) * в.L + l, t) =
              !выходной[t][d] && !(l == 1 && план.Копия_вектора_отказников(t) == 1);
    const Входы_проверки_раскладки проверка{в.K, в.T, в.D, в.L, в.параллелепипед, в.запреты_классов,
                                            *доступность};
    for (int c = 1; c <= в.K; ++c) {
      if (Класс_обеспечен(проверка, c)) continue;
      int кто = 0, день = 0;
      for (const int t : участники[c])
        for (int d = 1; d <= в.D; ++d) {
          if (!выходной[t][d] || !День_пары(c, t, d)) continue;
          if (кто == 0 || свободных[c][d] > свободных[c][день] ||
              (свободных[c][d] == свободных[c][день] && ячеек[c][t] > ячеек[c][кто])) {
            кто = t;
            день = d;
          }
        }
      if (кто == 0) continue;  // short with everyone at work: no layout helps here
      можно[кто][день] = 0;
      return true;
    }
    return false;
  }

  // An hour with fewer available teachers than free classes plus the margin
  // lowers its day's share of days off below what the day now holds. False
  // when no hour is short.
  bool Снизить_долю_у_нехватки(int запас, std::vector<int>& доля) {
    for (int d = 1; d <= в.D; ++d) {
      int выходных_дня = 0;
      for (int t = 1; t <= в.T; ++t) выходных_дня += выходной[t][d];
      if (выходных_дня == 0) continue;
      for (int l = 1; l <= в.L; ++l) {
        int доступных = 0, классов = 0;
        for (int t = 1; t <= в.T; ++t)
          доступных += !выходной[t][d] && !(l == 1 && план.Копия_вектора_отказников(t) == 1);
        for (int c = 1; c <= в.K; ++c) классов += в.запреты_классов(c, (d - 1) * в.L + l) == 0;
        if (доступных < классов + запас) {
          доля[d] = выходных_дня - 1;
          return true;
        }
      }
    }
    return false;
  }

  // Days off lost under `запас`; the layout is left in `выходной`.
  int Разложить(int запас) {
    int всего = 0;
    for (int t = 1; t <= в.T; ++t) всего += выходных[t];
    // The last day is worked by all; the other days share the days off evenly.
    std::vector<int> доля(в.D + 1, 0);
    for (int d = 1; d < в.D; ++d) доля[d] = (всего + в.D - 2) / (в.D - 1);
    std::vector<std::vector<char>> можно(в.T + 1, std::vector<char>(в.D + 1, 0));
    for (int t = 1; t <= в.T; ++t) выходной[t].assign(в.D + 1, 0);
    Пересчитать_ячейки_дня();  // everyone at work
    for (int t = 1; t <= в.T; ++t)
      for (int d = 1; d < в.D; ++d) {
        bool можно_отпустить = !не_отпускать || (*не_отпускать)(d, t) == 0;
        for (const int c : классы[t])
          if (свободных[c][d] > 0 && ячеек_дня[c][d] - ячеек[c][t] < свободных[c][d] + запас)
            можно_отпустить = false;
        можно[t][d] = можно_отпустить;
      }
    do Поток(можно, доля);
    while (Снять_выходной_у_нехватки(запас, можно) || Снять_выходной_у_тесной_ячейки(запас, можно) ||
           Снизить_долю_у_нехватки(запас, доля) || Снять_выходной_у_класса(можно));
    int потеряно = 0;
    for (int t = 1; t <= в.T; ++t) {
      int взято = 0;
      for (int d = 1; d <= в.D; ++d) взято += выходной[t][d];
      потеряно += выходных[t] - взято;
    }
    return потеряно;
  }
};

}  // namespace

void Раскладка_выходных_по_свободным_часам(const Входы_раскладки_по_свободным_часам& в,
                                          const std::vector<int>& порядок_входа,
                                          Выходные_преподавателей& выходные,
                                          Вектор_преподавателей& потеряно) {
  Под_охраной("Раскладка_выходных_по_свободным_часам", [&] {
    if (в.D < 2 || в.D > kМаксимум_дней || в.L < 2 || в.T < 1 || в.T > kМаксимум_преподавателей ||
        в.K < 1 || в.K > kМаксимум_классов)
      Внутренняя_остановка("Модуль - Раскладка_выходных_по_свободным_часам: размеры школы вне границ");
    План_рабочих_дней(в.D, в.L, в.T, в.параллелепипед, в.отказники, в.список_преподавателей, выходные);
    std::vector<int> порядок = порядок_входа;
    if (порядок.empty())
      for (int t = 1; t <= в.T; ++t) порядок.push_back(t);
    if (static_cast<int>(порядок.size()) != в.T)
      Внутренняя_остановка("Модуль - Раскладка_выходных_по_свободным_часам: порядок преподавателей");

    Раскладка р(в, порядок, выходные);
    // The widest margin that keeps every day off; else the layout that keeps most.
    const auto Лучший_запас = [&](int& запас_лучший) {
      int меньше_всего = -1;
      for (int запас = kЗапас; запас >= 0; --запас) {
        const int потеряно_дней = р.Разложить(запас);
        if (меньше_всего < 0 || потеряно_дней < меньше_всего) {
          меньше_всего = потеряно_дней;
          запас_лучший = запас;
        }
        if (потеряно_дней == 0) break;
      }
      return меньше_всего;
    };
    int лучший_запас = kЗапас;
    int меньше_всего_потеряно = Лучший_запас(лучший_запас);
    // The pins the layouts below keep; it outlives the block, as the last one reads it.
    std::unique_ptr<Таблица_день_преподаватель> ослабленные;
    // The days a failed layout kept a teacher at work steer his days off; they
    // give way where they would cost him one: a lost day off is the last resort.
    if (меньше_всего_потеряно > 0 && в.не_отпускать) {
      ослабленные = std::make_unique<Таблица_день_преподаватель>(*в.не_отпускать);
      const auto лучшие_запреты = std::make_unique<Таблица_день_преподаватель>(*в.не_отпускать);
      р.не_отпускать = ослабленные.get();
      while (меньше_всего_потеряно > 0) {
        // The teachers the layout now in `р` leaves short lose their pins.
        bool снято = false;
        for (int t = 1; t <= в.T; ++t) {
          int взято = 0;
          for (int d = 1; d <= в.D; ++d) взято += р.выходной[t][d];
          if (взято >= р.выходных[t]) continue;
          for (int d = 1; d <= в.D; ++d)
            if ((*ослабленные)(d, t) != 0) {
              (*ослабленные)(d, t) = 0;
              снято = true;
            }
        }
        if (!снято) break;
        int запас = kЗапас;
        const int потеряно_дней = Лучший_запас(запас);
        if (потеряно_дней < меньше_всего_потеряно) {
          меньше_всего_потеряно = потеряно_дней;
          лучший_запас = запас;
          *лучшие_запреты = *ослабленные;
        }
      }
      *ослабленные = *лучшие_запреты;
    }
    р.Разложить(лучший_запас);

    потеряно = {};
    for (int t = 1; t <= в.T; ++t) {
      int рабочих = 0;
      for (int d = 1; d <= в.D; ++d) {
        выходные.Распределение_по_дням(d, t) = р.выходной[t][d] ? 0 : 1;
        рабочих += выходные.Распределение_по_дням(d, t);
      }
      потеряно(t) = std::max(0, рабочих - выходные.Вектор_рабочих_дней_преподавателей(t));
      выходные.Вектор_рабочих_дней_преподавателей(t) = рабочих;
    }
  });
}

}  // namespace korvella
