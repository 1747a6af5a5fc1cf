// The main window: its short-cuts, panes, autogeneration switch, manual, data
// file, and the wizard run through all thirty step windows.
#include "shell/windows/main_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <filesystem>
#include <fstream>

#include "core/data_files.h"
#include "shell/step_table.h"
#include "shell/windows/autogeneration_panel.h"
#include "shell/windows/calculation_window.h"
#include "shell/windows/return_to_step_window.h"
#include "shell/windows/step_windows.h"
#include "tests/support/window_robot.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"

namespace korvella {
namespace {
namespace fs = std::filesystem;
using test::Дождаться;
using test::Робот;
using Вид = Диалоги_по_сценарию::Вид;

// Every calculation succeeds at once: these tests walk the chain, not the
// calculations (a calculation step without a model would refuse to go on).
class Расчёт_без_работы : public Модель_расчётного_шага {
 public:
  using Модель_расчётного_шага::Модель_расчётного_шага;

 protected:
  // Every calculation finishes at once as done, so the chain never waits for real work.
  Итог Выполнить_расчёт() override { return Итог::Готово; }
};

// Only calculation steps are registered here, each with a factory that builds Расчёт_без_работы
// for its number.
Реестр_шагов Реестр_цепочки() {
  Реестр_шагов реестр;
  for (int номер = 0; номер < kКоличество_шагов; ++номер)
    if (Расчётный_шаг(номер))
      реестр.Зарегистрировать(номер, [номер](Среда& с) {
        return std::make_unique<Расчёт_без_работы>(с, номер);
      });
  return реестр;
}

// The working folder is switched to a temporary one before the window is built, so the data and
// log files land there. The step windows are built on the main window's environment and handed to
// it as its way to show a step. The start-up sequence then runs as a real start would.
class Главное_окно : public ::testing::Test {
 protected:
  void SetUp() override {
    каталог = временная_.Путь();
    Установить_рабочий_каталог(каталог.string());
    окно = std::make_unique<TГлавная_форма>(*запись, диалоги);
    окна_шагов = std::make_unique<Окна_шагов>(окно->Среда_программы(), реестр, окно.get(),
                                              Окна_шагов_по_моделям());
    окно->Установить_показ_шага(окна_шагов->Как_показ_шага());
    окно->Стартовая_последовательность();
  }
  void TearDown() override {
    // The step windows are released first because they were built over the main window's
    // environment and with it as parent.
    окна_шагов.reset();
    окно.reset();
  }

  Среда& среда() { return окно->Среда_программы(); }
  QString Панель(int номер) { return окно->Панель_строки_состояния(номер)->text(); }

  тест::Временная_папка временная_{"korvella_main_window"};
  fs::path каталог;
  // The record is declared before the window, so it outlives the window that holds a reference to
  // it.
  std::unique_ptr<тип_Главная_запись> запись = std::make_unique<тип_Главная_запись>();
  Диалоги_по_сценарию диалоги;
  // Every other step on its plain model.
  Реестр_шагов реестр = Реестр_цепочки();
  std::unique_ptr<TГлавная_форма> окно;
  std::unique_ptr<Окна_шагов> окна_шагов;
};

// Plays the user of the chain: ticks every optional task in step 0, calculates
// in the calculation windows and then continues, and stops at `стоп`.
struct Пользователь_цепочки {
  std::vector<int> показанные;
  int стоп = -1;
  bool закрыть_крестиком = false;
  bool все_задачи = true;
  тип_Главная_запись* запись = nullptr;

  // Windows other than step windows are ignored. A window may be handed in many times, and впервые
  // marks only the first time per showing.
  void operator()(QWidget* w, bool впервые) {
    auto* окно = dynamic_cast<Окно_шага*>(w);
    if (окно == nullptr) return;
    if (впервые) {
      показанные.push_back(окно->Номер());
      // On step 0 all four optional tasks are ticked in the record before going on, unless
      // все_задачи is off.
      if (окно->Номер() == 0 && все_задачи) {
        запись->Флаг_задачи_спецпомещений = true;
        запись->Флаг_задачи_совместителей = true;
        запись->Флаг_задачи_потоков = true;
        запись->Флаг_задачи_разделений = true;
      }
    }
    // At the stop step the chain is ended either with the close box or with "Закончить".
    if (окно->Номер() == стоп) {
      if (закрыть_крестиком)
        окно->close();
      else
        окно->Кнопка_закончить()->click();
      return;
    }
    if (auto* расчёт = dynamic_cast<Окно_расчёта*>(окно)) {
      // While "Рассчитать" is visible the robot only starts the calculation, once. A later call
      // sees the result.
      if (расчёт->Кнопка_рассчитать()->isVisible()) {
        if (!расчёт->Идёт_расчёт()) расчёт->Кнопка_рассчитать()->click();
        return;
      }
      // A calculation window without a visible "Продолжить" can only be ended.
      if (!расчёт->Кнопка_продолжить()->isVisible()) {
        расчёт->Кнопка_закончить()->click();
        return;
      }
    }
    окно->Кнопка_продолжить()->click();
  }
};

// The range is inclusive at both ends: От_до(0, 29) gives the 30 numbers 0 to 29.
std::vector<int> От_до(int от, int до) {
  std::vector<int> шаги;
  for (int i = от; i <= до; ++i) шаги.push_back(i);
  return шаги;
}

// A new task must show every step window from 0 to 29, in order and once each.
TEST_F(Главное_окно, новая_задача_проходит_все_тридцать_окон) {
  Пользователь_цепочки пользователь{.запись = запись.get()};
  Робот робот(std::ref(пользователь));
  окно->Начать();
  EXPECT_EQ(пользователь.показанные, От_до(0, 29));
  EXPECT_EQ(запись->Последняя_показанная_форма, 29);
  EXPECT_EQ(Панель(0), "Последняя показанная форма = 29");
  // A fresh data file: nothing to lose, so no question.
  EXPECT_TRUE(диалоги.Тексты(Вид::Вопрос).empty());
  // Each step window's object name must equal its class name without the first character.
  for (int номер = 0; номер < kКоличество_шагов; ++номер) {
    EXPECT_EQ(окна_шагов->Окно(номер).objectName().toStdString(),
              std::string(Шаг(номер).класс_окна).substr(1));
  }
}

// Both ways of stopping at step 15 must leave the continue flag cleared and remember 15.
// "Продолжить" must then resume at step 15, not at step 16, and run on to 29.
TEST_F(Главное_окно, закончить_останавливает_а_продолжить_возобновляет_с_того_же_шага) {
  for (bool крестик : {false, true}) {
    SCOPED_TRACE(крестик ? "close box" : "Закончить");
    Пользователь_цепочки пользователь{
        .стоп = 15, .закрыть_крестиком = крестик, .запись = запись.get()};
    {
      // The robot is scoped to this block so it is gone before the next robot starts acting on
      // windows.
      Робот робот(std::ref(пользователь));
      окно->Начать();
    }
    EXPECT_EQ(пользователь.показанные, От_до(0, 15));
    EXPECT_FALSE(запись->Флаг_продолжения);
    EXPECT_EQ(запись->Последняя_показанная_форма, 15);

    запись->Количество_потоков_в_школе = 2;  // what step 14 stores
    Пользователь_цепочки дальше{.все_задачи = false, .запись = запись.get()};
    {
      Робот робот(std::ref(дальше));
      окно->Продолжить();
    }
    EXPECT_EQ(дальше.показанные, От_до(15, 29));
  }
}

TEST_F(Главное_окно, Ctrl_V_вспоминает_только_пока_пункт_меню_доступен) {
  // The window must be shown and active for the Ctrl+V shortcut to reach it.
  окно->show();
  QApplication::setActiveWindow(окно.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(окно.get()));
  const std::string возврат = "\nРасписание классов еще не строилось. Начните новую задачу.";
  const std::string вспоминание = "\nРасписание еще не запоминалось";

  запись->Последняя_показанная_форма = -1;
  запись->Флаг_запомненного_расписания = false;
  // The timer tick sets whether the recall item is enabled, based on the record.
  окно->Тик_таймера();
  EXPECT_FALSE(окно->Действие_вспомнить_расписание()->isEnabled());
  // With the item disabled, Ctrl+V still answers with the "not built yet" error instead of doing
  // nothing.
  QTest::keyClick(окно.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(диалоги.Тексты(Вид::Ошибка), std::vector<std::string>{возврат});

  диалоги.вызовы.clear();
  запись->Флаг_запомненного_расписания = true;
  окно->Тик_таймера();
  EXPECT_TRUE(окно->Действие_вспомнить_расписание()->isEnabled());
  QTest::keyClick(окно.get(), Qt::Key_V, Qt::ControlModifier);
  // The remembered mark is set but no remembered file exists, so the recall reports that.
  EXPECT_EQ(диалоги.Тексты(Вид::Ошибка), std::vector<std::string>{вспоминание});
  // No remembered file: the recall has cleared the mark, the next tick the item.
  окно->Тик_таймера();
  EXPECT_FALSE(окно->Действие_вспомнить_расписание()->isEnabled());

  диалоги.вызовы.clear();
  QTest::keyClick(окно.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(диалоги.Тексты(Вид::Ошибка), std::vector<std::string>{возврат});
  окно->hide();
}

// Each case gives the last step shown, the current mode, the answer to give, the expected errors
// and questions, and the mode afterwards. Turning the mode off needs step 29: at step 28 only the
// error appears, and the mode stays on. Turning it on works at any step once the user says yes.
TEST_F(Главное_окно, переключение_автогенерации) {
  const std::string только_29 =
      "\nОтключение автогенерации возможно только если последняя показанная форма = 29\".";
  const std::string отключить =
      "\nВы действительно хотите отключить автозаполнение форм исходными данными?";
  const std::string включить =
      "\nВы действительно хотите включить автозаполнение форм исходными данными?";
  struct Случай {
    int последняя;
    bool режим, ответ;
    std::vector<std::string> ошибки, вопросы;
    bool новый_режим;
  };
  const Случай случаи[] = {
      {28, true, true, {только_29}, {}, true},  {29, true, false, {}, {отключить}, true},
      {29, true, true, {}, {отключить}, false}, {3, false, false, {}, {включить}, false},
      {3, false, true, {}, {включить}, true},
  };
  for (const auto& с : случаи) {
    SCOPED_TRACE(с.последняя);
    диалоги.вызовы.clear();
    запись->Последняя_показанная_форма = с.последняя;
    среда().режим_автогенерации = с.режим;
    // The panel asks through the window's own dialogs.
    if (!с.вопросы.empty()) диалоги.Ответить(с.ответ);
    окно->Переключить_автогенерацию();
    EXPECT_EQ(диалоги.Тексты(Вид::Ошибка), с.ошибки);
    EXPECT_EQ(диалоги.Тексты(Вид::Вопрос), с.вопросы);
    EXPECT_EQ(среда().режим_автогенерации, с.новый_режим);
    // The panel text follows the mode only after a timer tick.
    окно->Тик_таймера();
    EXPECT_EQ(Панель(1), с.новый_режим ? "Автогененация = Да" : "Автогененация = Нет");
  }
}

// A new task started while autogeneration is off asks one question and turns the mode back on. The
// chain stops at once at step 0.
TEST_F(Главное_окно, новая_задача_снова_включает_автогенерацию) {
  запись->Последняя_показанная_форма = 29;
  среда().режим_автогенерации = false;
  Пользователь_цепочки пользователь{.стоп = 0, .запись = запись.get()};
  Робот робот(std::ref(пользователь));
  окно->Начать();
  EXPECT_EQ(диалоги.Тексты(Вид::Вопрос).size(), 1u);
  EXPECT_TRUE(среда().режим_автогенерации);
}

// The opener is replaced by a recorder whose result the test controls. If the file is missing, the
// opener is never called. If the opener fails, the user is told about the viewer. If it succeeds,
// nothing is shown.
TEST_F(Главное_окно, руководство_пользователя) {
  EXPECT_TRUE(окно->findChild<QAction*>("Действие_показать_описание")->shortcut() ==
              QKeySequence("F1"));
  const fs::path руководство = каталог / "user_manual_zrb_korvella.pdf";
  окно->Установить_путь_руководства(QString::fromStdString(руководство.string()));
  bool открыть_удастся = false;
  std::vector<QUrl> открытые;
  окно->Установить_открытие_документа([&](const QUrl& адрес) {
    открытые.push_back(адрес);
    return открыть_удастся;
  });

  окно->Показать_руководство();
  EXPECT_EQ(диалоги.Тексты(Вид::Простое_сообщение),
            std::vector<std::string>{"Нет файла: user_manual_zrb_korvella.pdf"});
  EXPECT_TRUE(открытые.empty());

  // Any file at the path counts as present. Its contents are not checked before it is opened.
  std::ofstream(руководство) << "%PDF-1.4";
  диалоги.вызовы.clear();
  окно->Показать_руководство();
  EXPECT_EQ(
      диалоги.Тексты(Вид::Простое_сообщение),
      std::vector<std::string>{"На Вашем компьютере не установлена программа для просмотра "
                               "pdf-файлов. Установите бесплатную программу Adobe Reader X."});
  ASSERT_EQ(открытые.size(), 1u);
  EXPECT_EQ(открытые[0].toLocalFile().toStdString(), руководство.string());

  диалоги.вызовы.clear();
  открыть_удастся = true;
  окно->Показать_руководство();
  EXPECT_TRUE(диалоги.вызовы.empty());
}

TEST_F(Главное_окно, руководство_по_умолчанию_рядом_с_программой) {
  EXPECT_EQ(окно->Путь_руководства(),
            QDir(QCoreApplication::applicationDirPath()).filePath("user_manual_zrb_korvella.pdf"));
}

// "Печать…" in the "Файл" menu with Ctrl+Shift+P prints what the current tab
// shows; Ctrl+P stays "Продолжить начатую задачу".
TEST_F(Главное_окно, печать_из_меню_по_вкладке) {
  // Ctrl+Shift+P with tab 0 current, and then the menu item with tab 4 current, give the printed
  // tabs {0, 4}.
  QAction* печать = окно->Действие_печать();
  ASSERT_NE(печать, nullptr);
  EXPECT_EQ(печать->text(), "Печать…");
  EXPECT_TRUE(печать->shortcut() == QKeySequence("Ctrl+Shift+P"));
  EXPECT_TRUE(окно->findChild<QAction*>("Действие_продолжить")->shortcut() ==
              QKeySequence("Ctrl+P"));
  QMenu* файл = окно->menuBar()->actions().front()->menu();
  EXPECT_TRUE(файл->actions().contains(печать));

  std::vector<int> вкладки;
  окно->Установить_печать([&](int вкладка) { вкладки.push_back(вкладка); });
  окно->show();
  QApplication::setActiveWindow(окно.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(окно.get()));
  QTest::keyClick(окно.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  // The schedule tabs have to be enabled before tab 4 can be made current.
  окно->Разрешить_вкладки_расписания(true);
  окно->Набор_страниц_главной_формы()->setCurrentIndex(4);
  печать->trigger();
  EXPECT_EQ(вкладки, (std::vector<int>{0, 4}));
  окно->hide();
}

TEST_F(Главное_окно, данные_загружаются_при_старте_и_сохраняются_при_закрытии) {
  // The start-up sequence of SetUp created the data file and the log file.
  EXPECT_EQ(запись->Последняя_показанная_форма, -1);
  EXPECT_TRUE(fs::exists(Журнал_замен()));
  EXPECT_EQ(окно->windowTitle(), "Программа составления школьных расписаний «ЗРБ: Корвелла»");

  // A task at step 2 in the 5×7 mode: consistent enough for the loader to accept.
  запись->Последняя_показанная_форма = 2;
  запись->Количество_классов_в_школе = 22;
  запись->Количество_учебных_дней_в_неделе = 5;
  запись->Количество_уроков_в_день = 7;
  окно->Обновить_заголовок_окна();
  EXPECT_EQ(окно->windowTitle(),
            "Программа составления школьных расписаний «ЗРБ: Корвелла» (22 класса, сетка "
            "расписания: 5х7)");
  // Showing and then closing the window saves the record. It is then zeroed and reloaded from the
  // file.
  окно->show();
  окно->close();
  Обнулить_запись(*запись);
  Загрузка_главной_записи(*запись, диалоги);
  EXPECT_TRUE(диалоги.Тексты(Вид::Вопрос).empty());
  EXPECT_EQ(запись->Последняя_показанная_форма, 2);
  EXPECT_EQ(запись->Количество_классов_в_школе, 22);
}

// Ctrl+S and closing the window after the data folder went: the save makes it
// again. A folder that cannot be made (a file in its place) is told, the task
// stays in memory and the window open, and a later save succeeds.
TEST_F(Главное_окно, сохранение_без_папки_данных) {
  auto* сохранить = окно->findChild<QAction*>("Действие_сохранить_расписание");
  ASSERT_NE(сохранить, nullptr);
  // A task at step 2 in the 5×7 mode, as the loader accepts it.
  запись->Последняя_показанная_форма = 2;
  запись->Количество_классов_в_школе = 19;
  запись->Количество_учебных_дней_в_неделе = 5;
  запись->Количество_уроков_в_день = 7;
  окно->show();

  // The save must make the removed data folder again and report success.
  fs::remove_all(каталог);
  сохранить->trigger();
  EXPECT_EQ(диалоги.Тексты(Вид::Простое_сообщение),
            std::vector<std::string>{"Текущее расписание сохранено..."});
  auto прочитанная = std::make_unique<тип_Главная_запись>();
  Загрузка_главной_записи(*прочитанная, диалоги);
  EXPECT_EQ(прочитанная->Количество_классов_в_школе, 19);

  fs::remove_all(каталог);
  fs::create_directories(каталог);
  // A plain file at the folder's path keeps the save from making the folder.
  std::ofstream(каталог / "ZRB_Lab") << "не папка";
  диалоги.вызовы.clear();
  сохранить->trigger();
  ASSERT_EQ(диалоги.Тексты(Вид::Ошибка).size(), 1u);
  EXPECT_TRUE(диалоги.Тексты(Вид::Ошибка)[0].starts_with(
      "\nРасписание не сохранено: Не удалось создать папку " + Папка_программы().string()))
      << диалоги.Тексты(Вид::Ошибка)[0];
  EXPECT_TRUE(диалоги.Тексты(Вид::Простое_сообщение).empty()) << "no word of a save that failed";

  // Closing: the user is asked, "Нет" keeps the window and the task.
  диалоги.Ответить(false);
  окно->close();
  EXPECT_TRUE(окно->isVisible());
  ASSERT_EQ(диалоги.Тексты(Вид::Вопрос).size(), 1u);
  EXPECT_TRUE(диалоги.вызовы.back().об_утрате_данных);
  EXPECT_EQ(запись->Количество_классов_в_школе, 19);

  // Once the blocking file is gone, the close saves, the window hides and no error appears. The
  // reload then reads 19.
  fs::remove(каталог / "ZRB_Lab");
  диалоги.вызовы.clear();
  окно->close();
  EXPECT_FALSE(окно->isVisible());
  EXPECT_TRUE(диалоги.Тексты(Вид::Ошибка).empty());
  Обнулить_запись(*прочитанная);
  Загрузка_главной_записи(*прочитанная, диалоги);
  EXPECT_EQ(прочитанная->Количество_классов_в_школе, 19);
}

TEST_F(Главное_окно, панели_после_загрузки_показывают_загруженное) {
  запись->Последняя_показанная_форма = 2;
  запись->Количество_классов_в_школе = 22;
  запись->Количество_уроков_в_день = 6;
  запись->Общее_количество_преподавателей_в_школе = 31;
  // The record is saved and then zeroed, so the panels can only show 2 and 31 if the start-up
  // sequence loaded them from the file.
  Сохранение_главной_записи(*запись);
  Обнулить_запись(*запись);
  окно->Стартовая_последовательность();
  EXPECT_EQ(Панель(0), "Последняя показанная форма = 2");
  EXPECT_EQ(Панель(2), "Общее количество преподавателей в школе = 31");
}

TEST_F(Главное_окно, вкладки_расписания_открываются_с_готовым_основным_расписанием) {
  auto* вкладки = окно->Набор_страниц_главной_формы();
  ASSERT_EQ(вкладки->count(), 6);
  EXPECT_EQ(вкладки->tabText(0), "Расписание классов");
  EXPECT_EQ(вкладки->tabText(5), "Журнал замен преподавателей");
  // Without a main timetable, tabs 2 to 5 stay closed while tab 1 is open.
  окно->При_активации();
  for (int i = 2; i < 6; ++i) EXPECT_FALSE(вкладки->isTabEnabled(i)) << i;
  EXPECT_TRUE(вкладки->isTabEnabled(1));

  // A recalled finished task: activation opens the tabs by the rule a start on
  // the same data follows, without the wizard's end.
  запись->Готово_основное_расписание = true;
  окно->При_активации();
  for (int i = 2; i < 6; ++i) EXPECT_TRUE(вкладки->isTabEnabled(i)) << i;
  // A tab without its view says so instead of showing a blank page.
  auto* надпись = вкладки->widget(3)->findChild<QLabel*>("Надпись_вкладка_не_готова");
  ASSERT_NE(надпись, nullptr);
  EXPECT_EQ(надпись->text().toStdString(), Пустой_фрейм_вкладки::kТекст);
  // The autogeneration panel belongs to the first tab only.
  окно->show();
  EXPECT_TRUE(окно->Панель_на_панели_управления()->isVisible());
  вкладки->setCurrentIndex(1);
  EXPECT_FALSE(окно->Панель_на_панели_управления()->isVisible());
  вкладки->setCurrentIndex(0);
  EXPECT_TRUE(окно->Панель_на_панели_управления()->isVisible());
  окно->hide();
}

// The closed tabs say why: after a finished task with the special-room task, the
// special-room teachers' timetable is still to be built from the teacher tab.
TEST_F(Главное_окно, закрытые_вкладки_говорят_почему_и_как_их_открыть) {
  auto* вкладки = окно->Набор_страниц_главной_формы();
  QLabel* строка = окно->Подсказка_закрытых_вкладок();
  // The window is made wide enough for the full hint line to fit.
  окно->resize(1800, 860);
  окно->show();
  QApplication::processEvents();  // the start after the first show loads the (empty) data file
  окно->При_активации();
  EXPECT_EQ(вкладки->tabToolTip(2).toStdString(),
            "Вкладка откроется, когда будет рассчитано основное расписание.");
  // While only the main timetable is missing, the hint line stays hidden.
  EXPECT_FALSE(строка->isVisible()) << "the wizard's own course needs no word";

  запись->Готово_основное_расписание = true;
  запись->Флаг_задачи_спецпомещений = true;
  // The main timetable is ready but the special-room task still lacks its teachers' timetable, so
  // the tabs stay closed and each gives the same reason.
  окно->При_активации();
  const std::string где =
      "вкладка «Расписание преподавателей», кнопка «Преподаватели спецпомещений»";
  const std::string подсказка =
      "Вкладка откроется, когда будет построено расписание преподавателей спецпомещений (" + где +
      ").";
  for (int i = 2; i < 6; ++i) {
    EXPECT_FALSE(вкладки->isTabEnabled(i)) << i;
    EXPECT_EQ(вкладки->tabToolTip(i).toStdString(), подсказка) << i;
  }
  EXPECT_TRUE(строка->isVisible());
  EXPECT_EQ(строка->text().toStdString(),
            "Постройте расписание преподавателей спецпомещений: " + где + ".");
  EXPECT_GE(строка->width(), строка->minimumSizeHint().width()) << "the hint is not cut";
  // The pointer resting on a closed tab shows it.
  QTabBar* ярлыки = вкладки->tabBar();
  const QPoint на_ярлыке = ярлыки->tabRect(3).center();
  // A tooltip event is sent to the middle of tab 3, as if the pointer rested there.
  QHelpEvent событие(QEvent::ToolTip, на_ярлыке, ярлыки->mapToGlobal(на_ярлыке));
  QApplication::sendEvent(ярлыки, &событие);
  EXPECT_EQ(QToolTip::text().toStdString(), подсказка);
  QToolTip::hideText();

  // Once that timetable is ready, the tabs open, their tooltips clear and the hint line hides.
  запись->Готово_расписание_спецпреподавателей = true;
  окно->При_активации();
  for (int i = 2; i < 6; ++i) {
    EXPECT_TRUE(вкладки->isTabEnabled(i)) << i;
    EXPECT_TRUE(вкладки->tabToolTip(i).isEmpty()) << i;
  }
  EXPECT_FALSE(строка->isVisible());
  окно->hide();
}

TEST_F(Главное_окно, возврат_к_шагу_через_окно_списка) {
  Пользователь_цепочки пользователь{.все_задачи = false, .запись = запись.get()};
  {
    Робот робот(std::ref(пользователь));
    окно->Начать();
  }
  ASSERT_EQ(запись->Последняя_показанная_форма, 29);
  auto& форма = окно->Форма_возврат_к_шагу();
  QStringList строки;
  QString надпись_после_щелчка;
  // First the window is closed with "Закрыть"; then a double click on step 26.
  int показ = 0;
  Пользователь_цепочки дальше{.все_задачи = false, .запись = запись.get()};
  Робот робот([&](QWidget* w, bool впервые) {
    if (w == &форма) {
      if (!впервые) return;
      auto* список = форма.Список_названий_форм();
      if (показ++ == 0) {
        for (int i = 0; i < список->count(); ++i) строки << список->item(i)->text();
        форма.Кнопка_закрыть()->click();
        return;
      }
      // Thirteen rows ending at step 29 cover steps 17 to 29. Row 6 is therefore step 23 and row 9
      // is step 26.
      список->setCurrentRow(9);
      надпись_после_щелчка = форма.Кнопка_возврат_к_шагу()->text();
      emit список->itemDoubleClicked(список->item(9));
      return;
    }
    // Step windows are passed on to the chain user, who continues from the step returned to.
    дальше(w, впервые);
  });
  окно->Возврат();
  EXPECT_EQ(строки.size(), 13);
  EXPECT_EQ(строки.value(6), QString::fromStdString(Названия_шагов()[23]));
  EXPECT_TRUE(дальше.показанные.empty());

  окно->Возврат();
  EXPECT_EQ(надпись_после_щелчка, "Возврат к шагу 26");
  // A double click asks no general question; 26 is far back with autogeneration on.
  EXPECT_EQ(диалоги.Тексты(Вид::Вопрос).size(), 1u);
  EXPECT_EQ(дальше.показанные, От_до(26, 29));
}

}  // namespace
}  // namespace korvella
