#include "timetable/gap_reduction.h"

#include <algorithm>
#include <bit>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/failure.h"
#include "core/random.h"

namespace korvella {
namespace {

// Processor time of this thread: a machine busy with other work slows the search
// down, but does not make it stop earlier, so its result stays the same.
double Секунды_процессора() {
#ifdef CLOCK_THREAD_CPUTIME_ID
  timespec т{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &т);
  return т.tv_sec + т.tv_nsec * 1e-9;
#else
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
#endif
}

// The teacher's last lesson of the day (0 for a day without lessons).
int Конец_дня(unsigned уроки) { return уроки == 0 ? 0 : 32 - std::countl_zero(уроки); }

std::uint64_t Отпечаток(const Готовая_неделя& н) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (int c = 1; c <= н.Классов(); ++c)
    for (int час = 1; час <= н.Часов(); ++час) {
      h = (h ^ static_cast<std::uint64_t>(н.Преподаватель(c, час))) * 0x100000001B3ull;
      h = (h ^ static_cast<std::uint64_t>(н.Предмет(c, час))) * 0x100000001B3ull;
    }
  return h;
}

// A teacher's new gaps and day ends after a move.
struct Изменение_преподавателя {
  int преподаватель;
  int окон;  // of his week after the move
};

struct Изменение {
  int окон = 0;        // change of the total
  int концы = 0;       // change of the day ends
  int преподавателей = 0;
  std::array<Изменение_преподавателя, 2 * kМаксимум_классов> кто{};
};

class Поиск {
 public:
  Поиск(Готовая_неделя& неделя, const Параметры_уменьшения_окон& п)
      : н_(неделя), п_(п), генератор_{Отпечаток(неделя) ^ п.зерно} {
    место_в_списке_.fill(-1);
    с_окнами_[0] = н_.Преподавателей();
    for (int t = 1; t <= н_.Преподавателей(); ++t) {
      Записать_окна(t, н_.Окна_за_неделю(t));
      всего_ += окна_[t];
      for (int d = 1; d <= н_.Дней(); ++d) концы_ += Конец_дня(н_.Уроки_дня(t, d));
    }
  }

  Оценка_окон Оценка() const {
    int худший = 0;
    for (int g = kНаибольшее_окон; g > 0; --g)
      if (с_окнами_[g] > 0) {
        худший = g;
        break;
      }
    return {всего_, худший, концы_};
  }

  Итог_уменьшения_окон Выполнить();

 private:
  static constexpr int kНаибольшее_окон = kМаксимум_часов;

  // The energy of the annealing: the total first, and gaps piled on one teacher
  // cost more than the same gaps spread.
  static double Штраф(int окон) { return окон > 1 ? 0.5 * (окон - 1) * (окон - 1) : 0.0; }

  bool Предложить(Ход_недели& ход);
  // A move that may close a gap of teacher t (he has one).
  bool К_окну(int t, Ход_недели& ход);
  bool На_другой_день(int класс, int час, Ход_недели& ход);
  // The class has the subject on the day (an empty hour's subject 0: never).
  bool Есть_предмет(int класс, int день, int предмет) const {
    return предмет != 0 && (н_.Предметы_дня(класс, день) >> (предмет - 1) & 1u);
  }
  void Изменение_хода(const Ход_недели& ход, Изменение& и) const;
  double Энергия(const Изменение& и) const;
  void Принять(const Ход_недели& ход, const Изменение& и);
  // Keeps the list of the teachers with a gap as his gaps change.
  void Записать_окна(int преподаватель, int окон);

  Готовая_неделя& н_;
  const Параметры_уменьшения_окон& п_;
  Свой_генератор генератор_;
  std::array<int, kМаксимум_преподавателей + 1> окна_{};
  std::array<int, kНаибольшее_окон + 1> с_окнами_{};
  int всего_ = 0;
  int концы_ = 0;
  // The teachers with a gap, and each one's place in that list (−1: none).
  std::vector<int> с_окном_;
  std::array<int, kМаксимум_преподавателей + 1> место_в_списке_{};
};

void Поиск::Записать_окна(int t, int окон) {
  if (окна_[t] > 0 && окон == 0) {
    const int место = место_в_списке_[t];
    место_в_списке_[с_окном_.back()] = место;
    с_окном_[место] = с_окном_.back();
    с_окном_.pop_back();
    место_в_списке_[t] = -1;
  } else if (окна_[t] == 0 && окон > 0) {
    место_в_списке_[t] = static_cast<int>(с_окном_.size());
    с_окном_.push_back(t);
  }
  --с_окнами_[окна_[t]];
  ++с_окнами_[окон];
  окна_[t] = окон;
}

// A move worth a look. Half the time one that may close a gap of a teacher: the
// first or the last lesson of his day into the gap, any of his lessons into it,
// or the first or the last one to another day, next to his lessons there. Else a
// swap of two hours of a random class: half the time on the same day, where no
// subject can come twice, half the time with another day (На_другой_день). False
// when the draw gave nothing to try.
bool Поиск::Предложить(Ход_недели& ход) {
  const int L = н_.Уроков_в_день(), часов = н_.Часов();
  if (!с_окном_.empty() && генератор_.Число(2) == 0)
    return К_окну(с_окном_[генератор_.Число(static_cast<int>(с_окном_.size()))], ход);
  const int c = генератор_.Число(н_.Классов()) + 1;
  const int h1 = генератор_.Число(часов) + 1;
  if (генератор_.Число(2) == 0) return На_другой_день(c, h1, ход);
  const int h2 = (н_.День(h1) - 1) * L + генератор_.Число(L) + 1;
  if (h1 == h2 || н_.Закреплён(c, h1) || н_.Закреплён(c, h2)) return false;
  ход = н_.Цепь_Кемпе(c, h1, h2);
  return true;
}

bool Поиск::К_окну(int t, Ход_недели& ход) {
  const int L = н_.Уроков_в_день(), часов = н_.Часов();
  int d = генератор_.Число(н_.Дней()) + 1;
  while (н_.Окна(t, d) == 0) d = d % н_.Дней() + 1;
  const unsigned уроки = н_.Уроки_дня(t, d);
  const int первый = std::countr_zero(уроки) + 1, последний = Конец_дня(уроки);
  const int крайний = (d - 1) * L + (генератор_.Число(2) ? первый : последний);
  int окно = генератор_.Число(последний - первый - 1) + первый + 1;
  while (уроки >> (окно - 1) & 1u) окно = окно == последний - 1 ? первый + 1 : окно + 1;
  const int час_окна = (d - 1) * L + окно;
  switch (генератор_.Число(3)) {
    case 0:
      ход = н_.Цепь_Кемпе(н_.Класс_преподавателя(t, крайний), крайний, час_окна);
      return true;
    case 1: {
      const int начало = генератор_.Число(часов);
      for (int i = 0; i < часов; ++i) {
        const int h = (начало + i) % часов + 1;
        const int c = н_.Класс_преподавателя(t, h);
        if (c == 0 || н_.Закреплён(c, час_окна)) continue;
        // From another day only a lesson whose subject the class has not on
        // this day, and back only one it has not on that.
        if (н_.День(h) != d && (Есть_предмет(c, d, н_.Предмет(c, h)) ||
                                Есть_предмет(c, н_.День(h), н_.Предмет(c, час_окна))))
          continue;
        ход = н_.Цепь_Кемпе(c, h, час_окна);
        return true;
      }
      return false;
    }
    default: {
      const int другой = (d + генератор_.Число(н_.Дней() - 1)) % н_.Дней() + 1;
      const unsigned там = н_.Уроки_дня(t, другой);
      if (другой == d || там == 0) return false;
      const int урок = генератор_.Число(2) ? std::countr_zero(там) : Конец_дня(там) + 1;
      if (урок < 1 || урок > L) return false;
      ход = н_.Цепь_Кемпе(н_.Класс_преподавателя(t, крайний), крайний, (другой - 1) * L + урок);
      return true;
    }
  }
}

// The lesson of class c in hour h1 to another day: a day where the class has not
// that subject yet and its teacher works, and there a lesson that may come back
// the same way. A blind draw of the other hour almost always brings a subject
// twice into a day; this one leaves that only to the other classes of the chain.
bool Поиск::На_другой_день(int c, int h1, Ход_недели& ход) {
  const int D = н_.Дней(), L = н_.Уроков_в_день();
  const int t1 = н_.Преподаватель(c, h1), s1 = н_.Предмет(c, h1), d1 = н_.День(h1);
  if (t1 == 0 || D < 2 || н_.Закреплён(c, h1)) return false;
  const int сдвиг = генератор_.Число(D - 1), начало = генератор_.Число(L);
  for (int i = 0; i < D - 1; ++i) {
    const int d2 = (d1 + (сдвиг + i) % (D - 1)) % D + 1;
    if (Есть_предмет(c, d2, s1) || !н_.Рабочий_день(t1, d2)) continue;
    for (int j = 0; j < L; ++j) {
      const int h2 = (d2 - 1) * L + (начало + j) % L + 1;
      const int t2 = н_.Преподаватель(c, h2), s2 = н_.Предмет(c, h2);
      if (t2 == 0 || н_.Закреплён(c, h2) || Есть_предмет(c, d1, s2) || !н_.Рабочий_день(t2, d1))
        continue;
      ход = н_.Цепь_Кемпе(c, h1, h2);
      return true;
    }
  }
  return false;
}

void Поиск::Изменение_хода(const Ход_недели& ход, Изменение& и) const {
  // Only the counts: the list of teachers is read no further than it is written.
  и.окон = и.концы = и.преподавателей = 0;
  const int h1 = ход.час_1, h2 = ход.час_2;
  const int d1 = н_.День(h1), d2 = н_.День(h2);
  const unsigned b1 = 1u << (н_.Урок(h1) - 1), b2 = 1u << (н_.Урок(h2) - 1);
  for (const int c : ход.Классы())
    for (const bool прямой : {true, false}) {
      const int t = н_.Преподаватель(c, прямой ? h1 : h2);
      if (t == 0) continue;
      const int встречный = н_.Класс_преподавателя(t, прямой ? h2 : h1);
      if (встречный != 0 && ход.Содержит(встречный)) continue;  // he keeps both hours
      const int дф = прямой ? d1 : d2, дк = прямой ? d2 : d1;
      const unsigned бф = прямой ? b1 : b2, бк = прямой ? b2 : b1;
      const unsigned было_ф = н_.Уроки_дня(t, дф), было_к = н_.Уроки_дня(t, дк);
      int окон = окна_[t], концы = 0;
      if (дф == дк) {
        const unsigned стало = (было_ф & ~бф) | бк;
        окон += Окна_дня(стало) - Окна_дня(было_ф);
        концы += Конец_дня(стало) - Конец_дня(было_ф);
      } else {
        const unsigned стало_ф = было_ф & ~бф, стало_к = было_к | бк;
        окон += Окна_дня(стало_ф) + Окна_дня(стало_к) - Окна_дня(было_ф) - Окна_дня(было_к);
        концы += Конец_дня(стало_ф) + Конец_дня(стало_к) - Конец_дня(было_ф) - Конец_дня(было_к);
      }
      и.окон += окон - окна_[t];
      и.концы += концы;
      и.кто[и.преподавателей++] = {t, окон};
    }
}

double Поиск::Энергия(const Изменение& и) const {
  double e = и.окон;
  for (int i = 0; i < и.преподавателей; ++i)
    e += Штраф(и.кто[i].окон) - Штраф(окна_[и.кто[i].преподаватель]);
  return e + 0.001 * и.концы;
}

void Поиск::Принять(const Ход_недели& ход, const Изменение& и) {
  н_.Применить(ход);
  for (int i = 0; i < и.преподавателей; ++i) Записать_окна(и.кто[i].преподаватель, и.кто[i].окон);
  всего_ += и.окон;
  концы_ += и.концы;
  if (п_.после_хода) п_.после_хода(н_, ход);
}

Итог_уменьшения_окон Поиск::Выполнить() {
  const double начало = Секунды_процессора();
  Итог_уменьшения_окон итог;
  итог.до = итог.после = Оценка();
  auto лучшая = std::make_unique<Готовая_неделя>(н_);
  // The budget is cut into cycles; in each the temperature falls geometrically
  // from a move that adds a gap being taken now and then to almost never. A new
  // cycle shakes the week the last one left up again.
  constexpr double kНачальная = 0.4, kКонечная = 0.05;
  constexpr int kЦиклов = 20;
  const std::int64_t длина_цикла = std::max<std::int64_t>(1, п_.ходов / kЦиклов);
  const double шаг = std::pow(kКонечная / kНачальная, 1.0 / длина_цикла);
  double температура = kНачальная;
  Ход_недели ход;
  Изменение изменение;
  for (; итог.ходов < п_.ходов && итог.после.окон > 0; ++итог.ходов, температура *= шаг) {
    if (итог.ходов % длина_цикла == 0) температура = kНачальная;
    if (итог.ходов % 1024 == 0) {
      if (п_.стоп && *п_.стоп) break;
      if (п_.секунд > 0 && Секунды_процессора() - начало > п_.секунд) {
        итог.по_времени = true;
        break;
      }
    }
    if (!Предложить(ход) || н_.Проверить(ход)) continue;
    Изменение_хода(ход, изменение);
    const double e = Энергия(изменение);
    if (e > 0 && генератор_.Доля() >= std::exp(-e / температура)) continue;
    Принять(ход, изменение);
    ++итог.применено;
    if (всего_ <= итог.после.окон) {
      const Оценка_окон оценка = Оценка();
      if (оценка < итог.после) {
        итог.после = оценка;
        *лучшая = н_;
      }
    }
  }
  н_ = *лучшая;
  итог.секунд = Секунды_процессора() - начало;
  return итог;
}

}  // namespace

Итог_уменьшения_окон Уменьшение_окон_преподавателей(тип_Главная_запись& запись,
                                                    const Параметры_уменьшения_окон& п) {
  return Под_охраной("Уменьшение_окон_преподавателей", [&] {
    auto неделя = std::make_unique<Готовая_неделя>(запись);
    Поиск поиск(*неделя, п);
    const Итог_уменьшения_окон итог = поиск.Выполнить();
    if (итог.после < итог.до) неделя->Записать(запись);
    return итог;
  });
}

std::string Сводка_уменьшения_окон(const Итог_уменьшения_окон& и) {
  char текст[160];
  std::snprintf(текст, sizeof текст, "gaps %d -> %d (worst teacher %d -> %d) in %.3f s, %lld moves%s",
                и.до.окон, и.после.окон, и.до.худший, и.после.худший, и.секунд,
                static_cast<long long>(и.ходов), и.по_времени ? ", time cap reached" : "");
  return текст;
}

}  // namespace korvella
