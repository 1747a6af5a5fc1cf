// Ctrl+C and Ctrl+V in the step windows as the program builds them, over a
// generated task at that step: a block goes in through the step's model, a
// refused one is named in the error window and leaves the grid as it was, the
// steps whose cells open a dialog take the block without one, and a count edit
// follows a longer block.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <memory>

#include "app/program_steps.h"
#include "app/program_windows.h"
#include "shell/windows/step_window.h"
#include "tests/shell/task_at_step.h"
#include "tests/support/window_robot.h"

namespace korvella {
namespace {

using Вид = Диалоги_по_сценарию::Вид;

// Step N's window over the task the chain leaves at N.
struct Окно_шага_задачи {
  explicit Окно_шага_задачи(int шаг)
      : задача(шаг), окно(Окна_шагов_программы()[шаг](задача.Окружение(), реестр, nullptr)) {}

  QTableView* Таблица() const { return окно->findChild<QTableView*>(); }
  QAction* Действие(const char* имя) const { return Таблица()->findChild<QAction*>(имя); }
  void Выделить(int строка, int столбец, int до_строки, int до_столбца) const {
    auto* м = Таблица()->model();
    Таблица()->setCurrentIndex(м->index(строка, столбец));
    Таблица()->selectionModel()->select(
        QItemSelection(м->index(строка, столбец), м->index(до_строки, до_столбца)),
        QItemSelectionModel::ClearAndSelect);
  }
  QString Ячейка(int строка, int столбец) const {
    return Таблица()->model()->index(строка, столбец).data().toString().trimmed();
  }
  void Вставить(const QString& текст) const {
    QApplication::clipboard()->setText(текст);
    Действие("Действие_вставить")->trigger();
  }
  // A look by eye: KORVELLA_SCREENSHOTS names the folder.
  void Снимок(const QString& имя) const {
    const QString папка = qEnvironmentVariable("KORVELLA_SCREENSHOTS");
    if (папка.isEmpty()) return;
    QDir().mkpath(папка);
    окно->grab().save(папка + "/" + имя + ".png");
  }

  const Реестр_шагов реестр = Реестр_всех_шагов();
  тест::Задача_у_шага задача;
  std::unique_ptr<Окно_шага> окно;
};

TEST(Буфер_обмена_окон_шагов, список_классов_копирует_и_вставляет_блок_целиком_или_никак) {
  Окно_шага_задачи о(3);
  test::Модально(*о.окно, [&] {
    auto* копировать = о.Действие("Действие_копировать");
    auto* вставить = о.Действие("Действие_вставить");
    ASSERT_TRUE(копировать && вставить);
    EXPECT_EQ(копировать->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(вставить->shortcut(), QKeySequence(QKeySequence::Paste));
    EXPECT_EQ(копировать->text(), "Копировать");
    EXPECT_EQ(вставить->text(), "Вставить");
    EXPECT_EQ(о.Таблица()->contextMenuPolicy(), Qt::ActionsContextMenu);

    о.Выделить(0, 1, 1, 2);
    копировать->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "11-А\t1\n10-А\t2\n");

    // From the number column: the numbers are skipped, and the message says so.
    о.Выделить(0, 0, 0, 0);
    о.Вставить("1\t11-Х\t1\r\n2\t10-Ю\t2\r\n");
    EXPECT_EQ(о.Ячейка(0, 1), "11-Х");
    EXPECT_EQ(о.Ячейка(1, 1), "10-Ю");
    EXPECT_EQ(о.Таблица()->selectionModel()->selectedIndexes().size(), 6) << "the block stays selected";
    EXPECT_EQ(о.задача.диалоги.Тексты(Вид::Сообщение).back(),
              "Ячейки, которые программа заполняет сама (заголовки, номера, итоги), пропущены: 2.");
    о.Снимок("paste_step03");

    о.Выделить(0, 1, 0, 1);
    о.Вставить("10-А\t1\nочень-длинное\t2\n");
    EXPECT_EQ(о.задача.диалоги.Тексты(Вид::Ошибка).back(),
              "\nКоличество знаков в названии \"Класс\" под номером 2 превышает допустимое "
              "значение = 7.");
    EXPECT_EQ(о.Ячейка(0, 1), "11-Х") << "nothing of a refused block goes in";
    EXPECT_EQ(о.Таблица()->currentIndex(), о.Таблица()->model()->index(1, 1))
        << "the refused cell is selected";
    о.окно->Нажать_закончить();
  });
}

// Step 24 opens a dialog per cell; a block goes in without one, with the same
// filter and the check of the class's free hours.
TEST(Буфер_обмена_окон_шагов, учебный_план_принимает_блок_без_окна_ввода) {
  Окно_шага_задачи о(24);
  test::Модально(*о.окно, [&] {
    const QString был = о.Ячейка(0, 0);
    о.Выделить(0, 0, 0, 0);
    о.Вставить(был == "1" ? "2" : "1");
    EXPECT_EQ(о.Ячейка(0, 0), был == "1" ? "2" : "1");
    EXPECT_TRUE(о.задача.диалоги.Тексты(Вид::Ошибка).empty());
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_FALSE(w != о.окно.get() && w->isVisible() && w->isModal()) << "no input dialog";
    auto* надпись = о.окно->findChild<QLabel*>("Надпись_текущее_значение_нагрузки_учебного_плана");
    ASSERT_NE(надпись, nullptr);
    EXPECT_NE(надпись->text().toStdString().find("Текущее значение нагрузки учебного плана = "),
              std::string::npos);
    const QString второй = о.Ячейка(0, 1);
    о.Вставить("1\t9");
    EXPECT_NE(о.задача.диалоги.Тексты(Вид::Ошибка).back().find("нельзя ввести"), std::string::npos);
    EXPECT_EQ(о.Ячейка(0, 1), второй);
    EXPECT_EQ(о.Таблица()->currentIndex(), о.Таблица()->model()->index(0, 1))
        << "the refused cell is selected, in the grid's own numbering";
    о.окно->Нажать_закончить();
  });
}

// Step 25's count edit follows a block longer than the list.
TEST(Буфер_обмена_окон_шагов, счётчик_преподавателей_растёт_с_блоком) {
  Окно_шага_задачи о(25);
  test::Модально(*о.окно, [&] {
    auto* поле = о.окно->findChild<QLineEdit*>("Поле_ввода_количество_преподавателей");
    ASSERT_NE(поле, nullptr);
    const int было = о.Таблица()->model()->rowCount();
    о.Выделить(было - 1, 0, было - 1, 0);
    о.Вставить("Иванова А.А.\nПетров Б.Б.\n");
    EXPECT_EQ(о.Таблица()->model()->rowCount(), было + 1);
    EXPECT_EQ(поле->text().toInt(), было + 1);
    EXPECT_EQ(о.Ячейка(было, 0), "Петров Б.Б.");
    о.Снимок("paste_step25");
    о.окно->Нажать_закончить();
  });
}

// With autogeneration off the grid is only shown: nothing pastes.
TEST(Буфер_обмена_окон_шагов, без_автогенерации_вставка_закрыта) {
  Окно_шага_задачи о(26);
  о.задача.Окружение().режим_автогенерации = false;
  test::Модально(*о.окно, [&] {
    EXPECT_FALSE(о.Действие("Действие_вставить")->isEnabled());
    о.окно->Нажать_закончить();
  });
}

}  // namespace
}  // namespace korvella
