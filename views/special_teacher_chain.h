// The chain of the special-room teachers, started from the teacher tab: the
// teacher list (form 1), their competence (form 2) and the distribution over the
// classes (form 3), which builds Расписание_спецпреподавателей. Each form may
// go back to the one before; an interrupted chain resumes at the form it
// stopped at ("Продолжить распределение").
#pragma once

#include <functional>

#include "shell/environment.h"

namespace korvella {

// The chain's own flags, outside the record.
struct Флаги_цепочки_спецпреподавателей {
  bool продолжение = false;  // the next form follows
  bool назад = false;        // the form before follows
};

class Цепочка_спецпреподавателей {
 public:
  // Shows form 1, 2 or 3 modally (activates its model first).
  using Показ_формы = std::function<void(int форма)>;
  // Rebuilds the teacher tab.
  using Обновление_вкладки = std::function<void()>;

  static constexpr int kСписок = 1;
  static constexpr int kКомпетентность = 2;
  static constexpr int kРаспределение = 3;

  Цепочка_спецпреподавателей(Среда& среда, Показ_формы показать, Обновление_вкладки обновить)
      : среда_(среда), показать_(std::move(показать)), обновить_(std::move(обновить)) {}

  Флаги_цепочки_спецпреподавателей& Флаги() { return флаги_; }

  // "Преподаватели спецпомещений".
  void Начать();
  // "Продолжить распределение".
  void Продолжить_распределение();

 private:
  void Пройти(int форма);

  Среда& среда_;
  Показ_формы показать_;
  Обновление_вкладки обновить_;
  Флаги_цепочки_спецпреподавателей флаги_;
};

}  // namespace korvella
