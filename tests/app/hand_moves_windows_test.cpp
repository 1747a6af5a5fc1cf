// Hand moves as a new planner makes them: a 20-class task with every optional
// task, made by the command-line program, opened in the desktop program; lessons
// moved by clicks in the class tab, one refused with its reason, one made legal by
// a chain, the last undone; then the teacher tab and the check agree with the week.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <tuple>

#include "app/program_windows.h"
#include "cli/check_command.h"
#include "core/data_files.h"
#include "shell/windows/main_window.h"
#include "tests/support/cli_process.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/window_robot.h"
#include "timetable/hand_moves.h"
#include "views/teacher_gaps.h"
#include "views/windows/class_tab_frame.h"
#include "views/windows/hand_move_controller.h"
#include "views/windows/teacher_tab_frame.h"
#include "views/windows/timetable_grid_view.h"

namespace korvella {
namespace {

using Вид = Диалоги_по_сценарию::Вид;

// Screenshots for a look by eye: KORVELLA_SCREENSHOTS names the folder.
void Снимок(QWidget* окно, const QString& имя) {
  const QString папка = qEnvironmentVariable("KORVELLA_SCREENSHOTS");
  if (папка.isEmpty()) return;
  QDir().mkpath(папка);
  окно->grab().save(папка + "/" + имя + ".png");
}

struct Ход {
  int класс = 0, откуда = 0, куда = 0;
};

// Moves of the week as the logic plans them, each in a class of its own: the
// first `нужно` whose plan satisfies the condition.
template <class Условие>
std::vector<Ход> Найти_ходы(const тип_Главная_запись& з, int нужно, Условие&& условие) {
  std::vector<Ход> ходы;
  const Ручной_перенос перенос(з);
  const auto& н = перенос.Неделя();
  for (int c = 1; c <= н.Классов() && static_cast<int>(ходы.size()) < нужно; ++c)
    for (int h1 = 1; h1 <= н.Часов(); ++h1) {
      if (н.Закреплён(c, h1)) continue;
      int куда = 0;
      for (int h2 = 1; h2 <= н.Часов() && куда == 0; ++h2)
        if (h2 != h1 && условие(перенос.План(c, h1, h2))) куда = h2;
      if (куда != 0) {
        ходы.push_back({c, h1, куда});
        break;
      }
    }
  return ходы;
}

class Планировщик {
 public:
  explicit Планировщик(тип_Главная_запись& з, Диалоги_по_сценарию& диалоги)
      : окно_(з, диалоги, Создать_фреймы_вкладок), з_(з) {
    окно_.resize(1600, 860);
    окно_.show();
    QApplication::setActiveWindow(&окно_);
  }

  TГлавная_форма& Окно() { return окно_; }
  Фрейм_вкладки_расписание_классов& Классы() {
    return *static_cast<Фрейм_вкладки_расписание_классов*>(окно_.Фреймы().классы);
  }
  Фрейм_вкладки_расписание_преподавателей& Преподаватели() {
    return *static_cast<Фрейм_вкладки_расписание_преподавателей*>(окно_.Фреймы().преподаватели);
  }

  // A click on the class grid's cell of the class and hour, scrolled into sight first.
  void Щёлкнуть(int класс, int час) {
    auto& т = *Классы().Таблица_расписания_классов();
    const int L = з_.Количество_уроков_в_день;
    const QModelIndex ячейка = т.model()->index((класс - 1) * L + (час - 1) % L, (час - 1) / L + 2);
    т.scrollTo(ячейка);
    QTest::mouseClick(т.viewport(), Qt::LeftButton, {}, т.visualRect(ячейка).center());
  }

  std::string Строка() { return Классы().Перенос().Строка()->text().toStdString(); }

 private:
  TГлавная_форма окно_;
  тип_Главная_запись& з_;
};

TEST(Ручные_переносы_в_программе, двадцать_классов_все_задачи_переносы_отказ_цепь_отмена) {
  тест::Папка_данных папка("переносы");
  const auto новая =
      папка.Запустить("new --seed 3 --classes 20 --mode 6x6 --tasks rooms,parttime,streams,groups");
  ASSERT_EQ(новая.код, 0) << новая.текст;
  Установить_рабочий_каталог(папка.путь.string());
  auto з = std::make_unique<тип_Главная_запись>();
  Диалоги_по_сценарию диалоги;
  Планировщик п(*з, диалоги);
  ASSERT_TRUE(test::Дождаться([&] { return з->Последняя_показанная_форма == 29; }));
  ASSERT_TRUE(з->Готово_основное_расписание);
  QApplication::processEvents();
  п.Окно().Тик_таймера();
  QApplication::processEvents();
  auto& перенос = п.Классы().Перенос();
  EXPECT_FALSE(перенос.Действие_отменить()->isEnabled());

  // Three lessons moved by two clicks each: the first marks where it may go.
  const auto прямые =
      Найти_ходы(*з, 3, [](const План_переноса& п) { return п.Разрешён() && !п.цепью; });
  ASSERT_EQ(прямые.size(), 3u);
  for (const Ход& х : прямые) {
    const int учитель = з->Школьное_расписание(х.класс, х.откуда);
    п.Щёлкнуть(х.класс, х.откуда);
    ASSERT_TRUE(перенос.Сетка().Выбран());
    EXPECT_NE(п.Строка().find("белым отмечены часы"), std::string::npos) << п.Строка();
    const auto [столбец, строка] = перенос.Сетка().Ячейка_часа(х.куда);
    EXPECT_EQ(перенос.Сетка().Отметка(столбец, строка), Отметка_переноса::Можно);
    if (&х == &прямые.front()) Снимок(&п.Окно(), "hand_move_picked");
    п.Щёлкнуть(х.класс, х.куда);
    EXPECT_EQ(з->Школьное_расписание(х.класс, х.куда), учитель);
    EXPECT_FALSE(перенос.Сетка().Выбран());
    EXPECT_EQ(п.Строка().rfind("Перенос выполнен: класс ", 0), 0u) << п.Строка();
  }
  EXPECT_TRUE(перенос.Действие_отменить()->isEnabled());

  // One refused, with its reason; the lesson stays picked.
  const auto отказы = Найти_ходы(*з, 1, [](const План_переноса& п) {
    return !п.Разрешён() && п.нарушение->преподаватель != 0;
  });
  ASSERT_EQ(отказы.size(), 1u);
  const Ход отказ = отказы.front();
  const std::string причина = Текст_нарушения(
      *з, *Ручной_перенос(*з).План(отказ.класс, отказ.откуда, отказ.куда).нарушение);
  п.Щёлкнуть(отказ.класс, отказ.откуда);
  п.Щёлкнуть(отказ.класс, отказ.куда);
  EXPECT_EQ(диалоги.Тексты(Вид::Ошибка), std::vector<std::string>{"\n" + причина});
  EXPECT_TRUE(перенос.Сетка().Выбран());
  QTest::keyClick(п.Классы().Таблица_расписания_классов(), Qt::Key_Escape);
  EXPECT_FALSE(перенос.Сетка().Выбран());

  // One made legal by a chain: a yellow hour, the chain's swaps in the question.
  const auto цепи = Найти_ходы(*з, 1, [](const План_переноса& п) { return п.цепью; });
  ASSERT_EQ(цепи.size(), 1u);
  const Ход цепь = цепи.front();
  const auto неделя_до_цепи = std::make_unique<тип_Главная_запись>(*з);
  п.Щёлкнуть(цепь.класс, цепь.откуда);
  const auto [столбец, строка] = перенос.Сетка().Ячейка_часа(цепь.куда);
  EXPECT_EQ(перенос.Сетка().Отметка(столбец, строка), Отметка_переноса::Цепью);
  Снимок(&п.Окно(), "hand_move_chain_marked");
  п.Щёлкнуть(цепь.класс, цепь.куда);
  const auto вопросы = диалоги.Тексты(Вид::Вопрос);
  ASSERT_EQ(вопросы.size(), 1u);
  EXPECT_NE(вопросы[0].find("Цепочка перестановок ("), std::string::npos) << вопросы[0];
  EXPECT_NE(вопросы[0].find("\n2. "), std::string::npos) << вопросы[0];
  EXPECT_EQ(з->Школьное_расписание(цепь.класс, цепь.куда),
            неделя_до_цепи->Школьное_расписание(цепь.класс, цепь.откуда));
  EXPECT_EQ(п.Строка().rfind("Перенос выполнен: классы ", 0), 0u) << п.Строка();
  Снимок(&п.Окно(), "hand_move_chain_done");

  // Ctrl+Y undoes the chain.
  п.Классы().Таблица_расписания_классов()->setFocus();
  QTest::keyClick(п.Классы().Таблица_расписания_классов(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(std::memcmp(&з->Школьное_расписание, &неделя_до_цепи->Школьное_расписание,
                        sizeof з->Школьное_расписание),
            0);
  EXPECT_EQ(п.Строка().rfind("Перенос отменен: классы ", 0), 0u) << п.Строка();
  EXPECT_TRUE(перенос.Действие_повторить()->isEnabled());

  // The teacher tab shows each staff lesson where the week has it, with the
  // gaps counted on this week; the check accepts the week.
  п.Окно().Набор_страниц_главной_формы()->setCurrentIndex(1);
  QApplication::processEvents();
  auto& учителя = п.Преподаватели();
  const auto& вкладка = учителя.Вкладка();
  const int L = з->Количество_уроков_в_день;
  const int начало = вкладка.Начало_раздела(Вид_преподавателя::Штатный);
  for (int c = 1; c <= з->Количество_классов_в_школе; ++c)
    for (int h = 1; h <= з->Количество_учебных_дней_в_неделе * L; ++h)
      if (const int t = з->Школьное_расписание(c, h)) {
        ASSERT_EQ(вкладка.Таблица().Ячейка((h - 1) / L + 2, начало + (t - 1) * L + (h - 1) % L),
                  з->Таблица_классов(c).Имя.Текст() + ", " +
                      з->Список_предметов(з->Расписание_предметов(c, h)).Текст());
      }
  const Окна_школы окна = Окна_школы_по_записи(*з);
  EXPECT_EQ(учителя.Строка_состояния()->text().toStdString(),
            "Окна преподавателей за неделю: всего " + std::to_string(окна.всех.окон) +
                ", у штатных " + std::to_string(окна.штатных.окон));
  // The history is the program's: the teacher tab redoes what the class tab undid.
  ASSERT_TRUE(учителя.Перенос().Действие_повторить()->isEnabled());
  // A staff lesson picked in the teacher tab: its places in the teacher's own rows.
  const int учитель = з->Школьное_расписание(прямые[0].класс, прямые[0].куда);
  auto& т = *учителя.Таблица_расписания_преподавателей();
  const QModelIndex ячейка = т.model()->index(
      начало + (учитель - 1) * L + (прямые[0].куда - 1) % L - 1, (прямые[0].куда - 1) / L + 2);
  т.scrollTo(ячейка);
  QTest::mouseClick(т.viewport(), Qt::LeftButton, {}, т.visualRect(ячейка).center());
  ASSERT_TRUE(учителя.Перенос().Сетка().Выбран());
  EXPECT_EQ(учителя.Перенос().Сетка().Класс(), прямые[0].класс);
  Снимок(&п.Окно(), "hand_move_teacher_tab");
  QTest::keyClick(&т, Qt::Key_Escape);
  EXPECT_FALSE(учителя.Перенос().Сетка().Выбран());
  std::FILE* тишина = std::fopen("/dev/null", "w");
  EXPECT_EQ(cli::Отчёт_о_проверке(*з, тишина), 0);
  std::fclose(тишина);
  Сохранение_главной_записи(*з);
  const auto проверка = папка.Запустить("check");
  EXPECT_EQ(проверка.код, 0) << проверка.текст;
  История_переносов_программы().Очистить();
}

}  // namespace
}  // namespace korvella
