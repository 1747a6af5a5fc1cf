/*
 * Builds finished weekly timetables for the tests, either from written cells or by running the
 * main timetable step on a random school. It also reads back from a record the per-teacher facts a
 * finished week must keep. Неделя_из_ячеек parses each class string into (teacher, subject) cells
 * and counts hours per (class, subject, teacher) to make the load rows for Школа. It then writes
 * the cells into the record and marks the week ready. The three readers look only at
 * Школьное_расписание and index teachers from 1, leaving slot 0 at zero.
 */
#include "finished_week.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "core/random.h"
#include "fixture_school.h"
#include "tests/support/scripted_dialogs.h"
#include "timetable/main_timetable_step.h"

namespace korvella::тест {

std::unique_ptr<тип_Главная_запись> Неделя_из_ячеек(int D, int L, int T, int N,
                                                    const std::vector<std::string>& классы,
                                                    const std::vector<int>& запреты) {
  const int K = static_cast<int>(классы.size());
  std::vector<std::vector<std::pair<int, int>>> ячейки(K + 1);
  // The ordered map yields the load rows sorted by class, then subject, then teacher.
  std::map<std::tuple<int, int, int>, int> часов;  // (class, subject, teacher)
  for (int c = 1; c <= K; ++c) {
    std::istringstream слова(классы[c - 1]);
    for (std::string слово; слова >> слово;) {
      int t = 0, s = 0;
      // An "x" leaves t and s at 0, so the cell stays empty and adds no load hour.
      if (слово != "x") {
        const auto косая = слово.find('/');
        t = std::stoi(слово.substr(0, косая));
        s = std::stoi(слово.substr(косая + 1));
        ++часов[{c, s, t}];
      }
      ячейки[c].push_back({t, s});
    }
  }
  std::vector<Строка_плана> строки;
  for (const auto& [ключ, часы] : часов)
    строки.push_back({std::get<0>(ключ), std::get<1>(ключ), часы, std::get<2>(ключ)});
  auto з = Школа(D, L, K, N, T, строки);
  // The bans are cleared first, so the only banned hours are the empty cells written below.
  з->Таблица_запрещений_на_проведение_уроков.Обнулить();
  for (int c = 1; c <= K; ++c)
    for (int h = 1; h <= D * L; ++h) {
      // Each class string must hold at least D·L words, or this index runs past the cells read.
      const auto [t, s] = ячейки[c][h - 1];
      з->Школьное_расписание(c, h) = t;
      з->Расписание_предметов(c, h) = s;
      з->Таблица_запрещений_на_проведение_уроков(c, h) = t == 0;
    }
  for (int t : запреты) з->Вектор_штатных_отказников_школы_от_первого_урока(t) = 1;
  з->Готово_основное_расписание = true;
  return з;
}

std::unique_ptr<тип_Главная_запись> Рассчитанная_неделя(int D, int L, int K, int T, unsigned зерно,
                                                        int шаг_запретов) {
  auto з = Школа_из_недели(D, L, K, T, 0.2, зерно);
  for (int t = 1; t <= T; t += шаг_запретов)
    з->Вектор_штатных_отказников_школы_от_первого_урока(t) = 1;
  з->Последняя_показанная_форма = 28;
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда{*з, диалоги, оболочка};
  // The seed is set around the calculation, so the same seed gives the same week.
  Установить_главное_зерно(зерно);
  Модель_основного_расписания шаг(среда);
  шаг.Уменьшать_окна(false);
  шаг.Активировать();
  const auto итог = шаг.Рассчитать();
  Снять_главное_зерно();
  // A step that does not finish fails the test setup rather than returning a partial week.
  if (итог != Модель_расчётного_шага::Итог::Готово)
    throw std::runtime_error("no week for seed " + std::to_string(зерно));
  return з;
}

std::vector<unsigned> Рабочие_дни(const тип_Главная_запись& з) {
  std::vector<unsigned> дни(з.Количество_шатных_преподавателей + 1, 0);
  const int L = з.Количество_уроков_в_день;
  for (int c = 1; c <= з.Количество_классов_в_школе; ++c)
    for (int h = 1; h <= з.Количество_учебных_дней_в_неделе * L; ++h)
      if (const int t = з.Школьное_расписание(c, h)) дни[t] |= 1u << ((h - 1) / L);
  return дни;
}

std::vector<int> Первые_уроки(const тип_Главная_запись& з) {
  std::vector<int> первые(з.Количество_шатных_преподавателей + 1, 0);
  const int L = з.Количество_уроков_в_день;
  for (int c = 1; c <= з.Количество_классов_в_школе; ++c)
    for (int d = 0; d < з.Количество_учебных_дней_в_неделе; ++d)
      if (const int t = з.Школьное_расписание(c, d * L + 1)) ++первые[t];
  return первые;
}

int Окна_по_записи(const тип_Главная_запись& з) {
  const int L = з.Количество_уроков_в_день;
  int окон = 0;
  for (int t = 1; t <= з.Количество_шатных_преподавателей; ++t)
    for (int d = 0; d < з.Количество_учебных_дней_в_неделе; ++d) {
      int первый = 0, последний = 0, уроков = 0;
      for (int l = 1; l <= L; ++l)
        for (int c = 1; c <= з.Количество_классов_в_школе; ++c)
          if (з.Школьное_расписание(c, d * L + l) == t) {
            if (первый == 0) первый = l;
            последний = l;
            ++уроков;
          }
      // Gaps are the span minus the lessons: lessons in hours 2 and 5 give 5-2+1-2 = 2.
      if (уроков > 0) окон += последний - первый + 1 - уроков;
    }
  return окон;
}

}  // namespace korvella::тест
