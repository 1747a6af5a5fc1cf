// Step 24's window and its load-input window on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "core/random.h"
#include "tests/timetable/curriculum_fixture.h"
#include "timetable/windows/curriculum_input_window.h"
#include "timetable/windows/curriculum_window.h"
#include "tests/support/window_robot.h"
#include "tests/support/scripted_dialogs.h"

namespace korvella {
namespace {

// Runs something inside the next modal loop (the step window's or the input window's).
void Внутри_модального(QObject* контекст, std::function<void()> сценарий) {
  // A zero delay only queues the call, so it runs once the next event loop starts turning, which
  // here is the modal loop opened right after this call. Qt drops the call if `контекст` is
  // destroyed first, so the scenario never touches a deleted window.
  QTimer::singleShot(0, контекст, std::move(сценарий));
}

// sendEvent delivers the key at once, without the event queue, so its effect is visible on the
// very next line. `текст` is what an editor would insert; Return and similar keys need none.
void Нажать(QWidget* куда, Qt::Key клавиша, const QString& текст = {}) {
  QKeyEvent нажатие(QEvent::KeyPress, клавиша, Qt::NoModifier, текст);
  QApplication::sendEvent(куда, &нажатие);
}

std::string Текст(const QLabel* надпись) { return надпись->text().toStdString(); }

// The seed is set before the school is built, so every run generates the same plan and the
// expected numbers hold.
struct Окно_плана : ::testing::Test {
  void SetUp() override {
    Установить_главное_зерно(24);
    *з = *Запись_школы({5, 5, 9, 0, 1});
    // The chain is put at step 23, just before this window's step 24.
    з->Последняя_показанная_форма = 23;
    окно = std::make_unique<TФорма_нераспределенный_учебный_план>(среда);
  }
  void TearDown() override { Снять_главное_зерно(); }

  // Members are built in declaration order, so the record, dialogs and shell exist before `среда`
  // binds them. The window is declared last, so it is destroyed first, while what it refers to
  // still exists.
  std::unique_ptr<тип_Главная_запись> з = std::make_unique<тип_Главная_запись>();
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда{*з, диалоги, оболочка};
  std::unique_ptr<TФорма_нераспределенный_учебный_план> окно;
};

// Five classes of 35 free hours in a 5-day week give the limit 5 × 35 = 175. The generated plan
// fills it, so both labels start at 175.
TEST_F(Окно_плана, shows_the_generated_plan_and_refuses_to_continue_after_clearing) {
  Внутри_модального(окно.get(), [&] {
    EXPECT_EQ(окно->windowTitle().toStdString(),
              "Формирование учебного плана для предметов без разделения на группы (24)");
    auto* таблица = окно->Таблица();
    EXPECT_EQ(таблица->rowCount(), 9);
    EXPECT_EQ(таблица->columnCount(), 5);
    // The header shows two numbers; after clearing, the first stays 35 and the second drops to 0,
    // so the second follows the current plan.
    EXPECT_EQ(таблица->horizontalHeaderItem(0)->text().toStdString(),
              "[35] " + з->Таблица_классов(1).Имя.Текст() + "\n[35]");
    EXPECT_EQ(таблица->verticalHeaderItem(0)->text().toStdString(), "    1  БР_Предмет_01");
    EXPECT_EQ(Текст(окно->Надпись_предельного_значения()),
              "Предельное значение нагрузки учебного плана = 175");
    EXPECT_EQ(Текст(окно->Надпись_текущего_значения()),
              "Текущее значение нагрузки учебного плана = 175");
    EXPECT_TRUE(окно->Кнопка_очистить()->isEnabled());

    окно->Кнопка_очистить()->click();
    EXPECT_EQ(Текст(окно->Надпись_текущего_значения()),
              "Текущее значение нагрузки учебного плана = 0");
    EXPECT_EQ(таблица->horizontalHeaderItem(2)->text().toStdString(),
              "[35] " + з->Таблица_классов(3).Имя.Текст() + "\n[0]");
    // With the total at 0, below the limit of 175, the step refuses. The window stays open and the
    // refusal reaches the scripted dialogs as an error.
    окно->Кнопка_продолжить()->click();
    EXPECT_TRUE(окно->isVisible());
    EXPECT_EQ(диалоги.Тексты(Диалоги_по_сценарию::Вид::Ошибка).back(),
              "\nТекущее значение нагрузки учебного плана меньше его предельного значения.");
    окно->Кнопка_закончить()->click();
  });
  // This blocks until the window closes; the queued scenario runs inside it and must close the
  // window itself, or the test hangs.
  окно->Показать_модально();
  EXPECT_FALSE(з->Флаг_продолжения);
}

TEST_F(Окно_плана, enter_on_a_cell_opens_the_input_that_filters_keys_and_stores_the_value) {
  Внутри_модального(окно.get(), [&] {
    окно->Кнопка_очистить()->click();
    окно->Таблица()->setCurrentCell(2, 1);  // subject 3, class 2
    auto* ввод = окно->Окно_ввода();
    // This is queued before Return opens the input window, so it fires inside that window's own
    // nested modal loop.
    Внутри_модального(ввод, [&] {
      EXPECT_EQ(ввод->windowTitle().toStdString(), "Ввод нагрузки");
      // The upper bound 4 is D − 1 for a 5-day week, the same cap the generated plan keeps per
      // subject.
      EXPECT_EQ(ввод->Надпись()->text().toStdString(), "Нагрузка класса по предмету (от 0 до 4):");
      auto* поле = ввод->Поле_ввода_нагрузка_класса();
      Нажать(поле, Qt::Key_5, "5");  // above D - 1 in a 5-day week
      // Letters are refused as well, so after both keys the field is still empty.
      Нажать(поле, Qt::Key_A, "a");
      EXPECT_EQ(поле->text().toStdString(), "");
      ввод->Кнопка_ввести()->click();
      EXPECT_EQ(диалоги.Тексты(Диалоги_по_сценарию::Вид::Ошибка).back(),
                "\nПоле ввода \"Нагрузка класса по предмету\" не может быть пустым.");
      EXPECT_TRUE(ввод->isVisible());
      Нажать(поле, Qt::Key_3, "3");
      EXPECT_EQ(поле->text().toStdString(), "3");
      ввод->Кнопка_ввести()->click();
    });
    // Return on the grid opens the input window and blocks until "Ввести" closes it, so the checks
    // below see the stored value.
    Нажать(окно->Таблица(), Qt::Key_Return);
    EXPECT_EQ(з->Массив_учебного_плана_школы(3, 2), 3);
    EXPECT_EQ(окно->Таблица()->item(2, 1)->text().toStdString(), "             3");
    // After clearing, this cell is the only lesson left, so the total is just its 3.
    EXPECT_EQ(Текст(окно->Надпись_текущего_значения()),
              "Текущее значение нагрузки учебного плана = 3");
    окно->Кнопка_закончить()->click();
  });
  окно->Показать_модально();
}

TEST_F(Окно_плана, autogeneration_off_disables_the_grid_and_the_clear_button) {
  // The window was already built in SetUp, so this passes only if the window reads the mode when
  // it is shown rather than when it is built.
  среда.режим_автогенерации = false;
  Внутри_модального(окно.get(), [&] {
    EXPECT_FALSE(окно->Таблица()->isEnabled());
    EXPECT_FALSE(окно->Кнопка_очистить()->isEnabled());
    окно->Кнопка_закончить()->click();
  });
  окно->Показать_модально();
}

}  // namespace
}  // namespace korvella

