// Schools for the tests of the divided groups: a record with K named classes
// and a scripted environment, so that steps 18–22 run as in the wizard.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/dialogs.h"
#include "core/main_record.h"
#include "core/random.h"
#include "shell/environment.h"
#include "shell/step_model.h"
#include "tests/support/scripted_dialogs.h"

namespace korvella::тест {

struct Стенд_разделений {
  std::unique_ptr<тип_Главная_запись> з = std::make_unique<тип_Главная_запись>();
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда{*з, диалоги, оболочка};

  // K classes "1-1".."K-1", D days of L lessons, the divided-group task chosen
  // and the chain at step `шаг`.
  explicit Стенд_разделений(int K = 10, int D = 6, int L = 6, int шаг = 17,
                            std::uint64_t зерно = 77) {
    Установить_главное_зерно(зерно);
    з->Количество_классов_в_школе = K;
    з->Количество_учебных_дней_в_неделе = D;
    з->Количество_уроков_в_день = L;
    з->Флаг_задачи_разделений = true;
    з->Последняя_показанная_форма = шаг;
    з->Количество_параллелей_в_школе = 5;
    for (int c = 1; c <= K; ++c) {
      з->Таблица_классов(c).Имя = std::to_string(c) + "-1";
      з->Таблица_классов(c).Параллель = c < 5 ? c : 5;
    }
  }
  ~Стенд_разделений() { Снять_главное_зерно(); }

  std::vector<std::string> Ошибки() const {
    return диалоги.Тексты(Диалоги_по_сценарию::Вид::Ошибка);
  }

  // Activates and continues steps from..to as the wizard with autogeneration
  // does; false (and the step's refusal in `отказ`) when one refuses.
  bool Пройти(int от, int до, std::string* отказ = nullptr);

  // A hand-made curriculum: loads[s - 1][c - 1], two groups where positive.
  void План(const std::vector<std::vector<int>>& нагрузки);
  // Teachers per subject, Td and their names "П<j>".
  void Преподаватели(const std::vector<int>& по_предметам);
};

}  // namespace korvella::тест
