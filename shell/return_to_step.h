// "Возврат к пройденному шагу": the user picks a step already shown in this task;
// everything the later steps computed is undone and the chain resumes there.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/environment.h"
#include "shell/wizard.h"

namespace korvella {

// The steps of the current task up to the last one shown, in order: 0–5 and
// 23–29 always, each optional group only when its task is chosen.
std::vector<int> Пройденные_шаги(const тип_Главная_запись& запись);

// The resets of a confirmed return to `шаг`: the step becomes the last one shown,
// the done flags of the calculations from there on are cleared with their
// tables, and the room assignments and today's substitutions start afresh. The
// substitution log and the room list stay: the log records substitutions
// already given, and the rooms are the school's whatever the timetable.
void Сброс_при_возврате_к_шагу(Среда& среда, int шаг);

// The question "Возврат к шагу" asks before a return to `шаг`: the warning that
// the later steps' data are made anew when autogeneration is on and the return
// goes further back than the step before the last one shown, the general
// question otherwise, each with what the return clears. True when the answer is
// "Да".
bool Подтвердить_возврат_к_шагу(Среда& среда, int шаг);

// Room assignments and substitution planning rest on the finished timetable, so
// a new task and a return to a step start them afresh: the occupancy and the
// rooms of lessons are cleared, the room list keeps its names and grows to the
// special rooms when it is shorter, the room tab is refreshed and the
// substitution data are cleared.
void Сброс_назначений_кабинетов_и_замен(Среда& среда);
// Only the substitutions afresh, as the above does them (a change of the week
// that keeps the rooms). The log stays: it is the record of days gone by.
void Сброс_замен(Среда& среда);

// What a return to `шаг` clears, for its question: one sentence.
std::string Что_очищает_возврат(int шаг);

// Whether the record holds a calculation's result from a step after `шаг`: no run
// of the program leaves that behind while `шаг` is the last step shown (an edited
// or foreign file can), and going on from `шаг` would make those results' data
// anew under the kept results.
bool Результаты_впереди_шага(const тип_Главная_запись& запись, int шаг);

// Clears the results after `шаг` as a return to the step clears them, except the
// substitution log. True when something was cleared.
bool Согласование_результатов_с_шагом(Среда& среда, int шаг);

// The class tab's layers, each when the task has come that far and its
// calculation is done; then the tables of unfinished calculations are cleared.
void Обновление_вкладки_классов(Среда& среда);

// What the window "Выбор окна (шага) для возврата к нему" does; the window only
// shows the lines and forwards clicks, Enter and the buttons.
class Модель_возврата_к_шагу {
 public:
  explicit Модель_возврата_к_шагу(Среда& среда) : среда_(среда) {}

  // On show: the list of passed steps, the first line chosen.
  void Открыть();
  const std::vector<std::string>& Строки() const { return строки_; }
  int Выбранный_шаг() const { return выбранный_шаг_; }
  // "Возврат к шагу " + the chosen number.
  std::string Текст_кнопки() const;

  // A click on a line: the step whose name is exactly the line's text.
  void Выбрать_строку(std::string_view текст);

  // "Возврат к шагу" or Enter in the list; true when the window closes.
  bool Нажать_возврат();
  // A double click on a line: the return without the general question.
  bool Двойной_щелчок(std::string_view текст);

  // Set by a confirmed return; the action reads and clears it.
  bool Флаг_возврата_к_шагу() const { return флаг_возврата_; }
  void Снять_флаг_возврата() { флаг_возврата_ = false; }

 private:
  bool Выполнить_возврат();

  Среда& среда_;
  std::vector<std::string> строки_;
  int выбранный_шаг_ = 0;
  bool флаг_возврата_ = false;
};

// The action: refused before any task was started; otherwise shows the window
// (`показать_окно` returns when it has closed) and after a confirmed return
// resumes the chain from the chosen step.
void Действие_возврат_к_шагу(Среда& среда, Модель_возврата_к_шагу& модель,
                             const std::function<void()>& показать_окно,
                             const Показ_шага& показать_шаг);

}  // namespace korvella
