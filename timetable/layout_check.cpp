/*
 * Decides whether a laid-out availability can admit a week by three tests, and reports the first
 * one that fails. `Проверка` holds the inputs and, for each class, the range of its pairs in the
 * parallelepiped; it builds these ranges once and every test reads them. The hour test matches
 * classes to teachers with augmenting paths. The day and class tests each build a fresh `Сеть` and
 * compare its maximum flow with the hours that must be carried. `Проверка_раскладки` runs all
 * hours, then all days, then all classes.
 */
#include "timetable/layout_check.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "core/failure.h"

namespace korvella {
namespace {

// A small flow network on adjacency lists (Dinic's method).
class Сеть {
 public:
  // Vertices are numbered 0 to вершин − 1, and every per-vertex vector is sized to that count.
  explicit Сеть(int вершин) : рёбра_вершины_(вершин), уровень_(вершин), следующее_(вершин) {}

  // Each edge is stored next to its reverse: the forward edge at an even index, the reverse
  // (capacity 0) at the following odd one, so `e ^ 1` finds the partner. A non-positive capacity
  // adds neither edge, which keeps that pairing intact.
  void Ребро(int откуда, int куда, int ёмкость) {
    if (ёмкость <= 0) return;
    рёбра_вершины_[откуда].push_back(static_cast<int>(рёбра_.size()));
    рёбра_.push_back({куда, ёмкость});
    рёбра_вершины_[куда].push_back(static_cast<int>(рёбра_.size()));
    рёбра_.push_back({откуда, 0});
  }

  // Each phase rebuilds the levels and resets every vertex's edge cursor, then pushes paths until
  // none fits; it stops once the sink is unreachable in the residual network.
  int Поток(int исток, int сток) {
    int всего = 0;
    while (Уровни(исток, сток)) {
      std::fill(следующее_.begin(), следующее_.end(), 0);
      while (const int δ = Толкнуть(исток, сток, INT_MAX)) всего += δ;
    }
    return всего;
  }

 private:
  struct Ребро_сети {
    int куда;
    int остаток;
  };

  // Breadth-first search over edges with residual capacity; −1 marks a vertex not reached.
  bool Уровни(int исток, int сток) {
    std::fill(уровень_.begin(), уровень_.end(), -1);
    std::vector<int> очередь{исток};
    уровень_[исток] = 0;
    for (std::size_t i = 0; i < очередь.size(); ++i)
      for (const int e : рёбра_вершины_[очередь[i]])
        if (рёбра_[e].остаток > 0 && уровень_[рёбра_[e].куда] < 0) {
          уровень_[рёбра_[e].куда] = уровень_[очередь[i]] + 1;
          очередь.push_back(рёбра_[e].куда);
        }
    return уровень_[сток] >= 0;
  }

  // Follows only edges that go one level deeper. `i` is a reference to the vertex's cursor, so an
  // edge found useless stays skipped for the rest of the phase. Returns the amount pushed, at most
  // `предел`, or 0 when no path exists.
  int Толкнуть(int v, int сток, int предел) {
    if (v == сток) return предел;
    for (int& i = следующее_[v]; i < static_cast<int>(рёбра_вершины_[v].size()); ++i) {
      const int e = рёбра_вершины_[v][i];
      Ребро_сети& р = рёбра_[e];
      if (р.остаток <= 0 || уровень_[р.куда] != уровень_[v] + 1) continue;
      if (const int δ = Толкнуть(р.куда, сток, std::min(предел, р.остаток))) {
        р.остаток -= δ;
        рёбра_[e ^ 1].остаток += δ;
        return δ;
      }
    }
    return 0;
  }

  std::vector<Ребро_сети> рёбра_;
  std::vector<std::vector<int>> рёбра_вершины_;
  std::vector<int> уровень_, следующее_;
};

struct Проверка {
  const Входы_проверки_раскладки& в;
  // The pairs of each class: [начало, конец) in the parallelepiped's pairs.
  std::vector<int> начало_класса, конец_класса;

  // The reverse pass leaves each class's first pair index and the forward pass leaves one past its
  // last, so the pairs of a class must lie together. A class with no pairs keeps the empty range
  // [0, 0).
  explicit Проверка(const Входы_проверки_раскладки& входы)
      : в(входы), начало_класса(в.K + 2, 0), конец_класса(в.K + 2, 0) {
    const auto& пары = в.параллелепипед.Пары();
    for (int i = static_cast<int>(пары.size()) - 1; i >= 0; --i) начало_класса[пары[i].класс] = i;
    for (int i = 0; i < static_cast<int>(пары.size()); ++i) конец_класса[пары[i].класс] = i + 1;
  }

  // Hours are numbered 1.. across the week: with L = 6, day 2 lesson 3 is hour 9.
  int Час(int d, int l) const { return (d - 1) * в.L + l; }
  bool Свободен(int c, int h) const { return в.запреты_классов(c, h) == 0; }
  bool Доступен(int t, int h) const { return в.доступность(h, t) != 0; }

  // Hours of day d in which class c is free and teacher t available.
  int Общих_часов(int c, int t, int d) const {
    int n = 0;
    for (int l = 1; l <= в.L; ++l) n += Свободен(c, Час(d, l)) && Доступен(t, Час(d, l));
    return n;
  }

  // `метка` grows for each class, which empties `виден` without clearing it. A teacher's class 0
  // means he is not yet matched. The test fails at the first free class that no path can serve.
  bool Час_обеспечен(int h) const {
    const auto& пары = в.параллелепипед.Пары();
    std::vector<int> класс_преподавателя(в.T + 1, 0), виден(в.T + 1, 0);
    int метка = 0;
    // Kuhn's augmenting paths; a path is no longer than the classes free in h.
    auto Найти = [&](auto&& сам, int c) -> bool {
      for (int i = начало_класса[c]; i < конец_класса[c]; ++i) {
        const int t = пары[i].преподаватель;
        if (виден[t] == метка || !Доступен(t, h)) continue;
        виден[t] = метка;
        if (класс_преподавателя[t] == 0 || сам(сам, класс_преподавателя[t])) {
          класс_преподавателя[t] = c;
          return true;
        }
      }
      return false;
    };
    for (int c = 1; c <= в.K; ++c) {
      if (!Свободен(c, h)) continue;
      ++метка;
      if (!Найти(Найти, c)) return false;
    }
    return true;
  }

  // Vertex 0 is the source, 1..K are classes, K + t is teacher t, and K + T + 1 is the sink. A
  // pair's edge carries its count of cells, capped by the hours both class and teacher share: 2
  // cells with 3 shared hours give 2.
  bool День_обеспечен(int d) const {
    const auto& пары = в.параллелепипед.Пары();
    const int исток = 0, сток = в.K + в.T + 1;
    Сеть сеть(сток + 1);
    int свободных = 0;
    for (int c = 1; c <= в.K; ++c) {
      int у_класса = 0;
      for (int l = 1; l <= в.L; ++l) у_класса += Свободен(c, Час(d, l));
      свободных += у_класса;
      сеть.Ребро(исток, c, у_класса);
      for (int i = начало_класса[c]; i < конец_класса[c]; ++i)
        сеть.Ребро(c, в.K + пары[i].преподаватель,
                   std::min(пары[i].конец - пары[i].начало, Общих_часов(c, пары[i].преподаватель, d)));
    }
    for (int t = 1; t <= в.T; ++t) {
      int часов = 0;
      for (int l = 1; l <= в.L; ++l) часов += Доступен(t, Час(d, l));
      сеть.Ребро(в.K + t, сток, часов);
    }
    return сеть.Поток(исток, сток) == свободных;
  }

  // The vertices are the class's cells, offset from its first cell, then days `дни + d`, then the
  // sink. A cell reaches a day with capacity 1 only if its teacher shares a free hour with the
  // class that day.
  bool Класс_обеспечен(int c) const {
    const auto& пары = в.параллелепипед.Пары();
    const auto& ячейки = в.параллелепипед.Ячейки();
    if (начало_класса[c] >= конец_класса[c]) return true;  // nothing to place; the day test judges
    const int первая = пары[начало_класса[c]].начало, последняя = пары[конец_класса[c] - 1].конец;
    const int ячеек = последняя - первая;
    const int исток = 0, дни = ячеек, сток = ячеек + в.D + 1;
    Сеть сеть(сток + 1);
    int часов = 0;
    for (int i = начало_класса[c]; i < конец_класса[c]; ++i)
      for (int я = пары[i].начало; я < пары[i].конец; ++я) {
        const int вершина = я - первая + 1;
        часов += ячейки[я].часы;
        сеть.Ребро(исток, вершина, ячейки[я].часы);
        for (int d = 1; d <= в.D; ++d)
          if (Общих_часов(c, пары[i].преподаватель, d) > 0) сеть.Ребро(вершина, дни + d, 1);
      }
    for (int d = 1; d <= в.D; ++d) {
      int у_класса = 0;
      for (int l = 1; l <= в.L; ++l) у_класса += Свободен(c, Час(d, l));
      сеть.Ребро(дни + d, сток, у_класса);
    }
    return сеть.Поток(исток, сток) == часов;
  }
};

}  // namespace

// Stops at the first failure. The returned value gives its kind and its hour, day or class; the
// other fields stay 0.
Нехватка_раскладки Проверка_раскладки(const Входы_проверки_раскладки& в) {
  return Под_охраной("Проверка_раскладки", [&] {
    using Вид = Нехватка_раскладки::Вид;
    const Проверка п(в);
    for (int h = 1; h <= в.D * в.L; ++h)
      if (!п.Час_обеспечен(h)) return Нехватка_раскладки{Вид::Час, h, 0, 0};
    for (int d = 1; d <= в.D; ++d)
      if (!п.День_обеспечен(d)) return Нехватка_раскладки{Вид::День, 0, d, 0};
    for (int c = 1; c <= в.K; ++c)
      if (!п.Класс_обеспечен(c)) return Нехватка_раскладки{Вид::Класс, 0, 0, c};
    return Нехватка_раскладки{};
  });
}

// Builds a new `Проверка`, and so its class ranges, on every call.
bool Класс_обеспечен(const Входы_проверки_раскладки& в, int класс) {
  return Под_охраной("Класс_обеспечен", [&] { return Проверка(в).Класс_обеспечен(класс); });
}

}  // namespace korvella
