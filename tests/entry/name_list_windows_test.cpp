// The windows of steps 23 and 25 on the offscreen platform.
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
#include "entry/windows/staff_teachers_window.h"
#include "entry/windows/subject_list_window.h"
#include "tests/support/window_robot.h"
#include "tests/support/scripted_dialogs.h"

namespace korvella {
namespace {

using test::Модально;

void Набрать(QWidget* куда, const QString& текст) {
  for (QChar с : текст) {
    QKeyEvent нажатие(QEvent::KeyPress, 0, Qt::NoModifier, QString(с));
    QApplication::sendEvent(куда, &нажатие);
  }
}

void Нажать_ввод(QWidget* куда) {
  QKeyEvent нажатие(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(куда, &нажатие);
}

// The text of the last error dialog, or an empty string if none was shown.
std::string Ошибка(const Диалоги_по_сценарию& д) {
  const auto т = д.Тексты(Диалоги_по_сценарию::Вид::Ошибка);
  return т.empty() ? "" : т.back();
}

struct Окна_списков : ::testing::Test {
  void SetUp() override {
    // The main seed is set for every test and removed in TearDown.
    Установить_главное_зерно(23);
    Обнулить_запись(*з);
    з->Количество_учебных_дней_в_неделе = 6;
    з->Количество_уроков_в_день = 6;
    з->Количество_классов_в_школе = 10;
    з->Последняя_показанная_форма = 22;
  }
  void TearDown() override { Снять_главное_зерно(); }

  std::unique_ptr<тип_Главная_запись> з = std::make_unique<тип_Главная_запись>();
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  // Declared after the record, dialogs and shell, so those are built before it refers to them.
  Среда среда{*з, диалоги, оболочка};
};

TEST_F(Окна_списков, subjects_count_edit_filters_keys_and_resizes_the_grid_as_typed) {
  TФорма_список_предметов_без_разделений окно(среда);
  Модально(окно, [&] {
    EXPECT_EQ(окно.windowTitle().toStdString(), "Список учебных предметов (23)");
    EXPECT_EQ(окно.Надпись_количества()->text().toStdString(),
              "Количество предметов (от 9 до 17):");
    auto* поле = окно.Поле_количества();
    auto* таблица = окно.Таблица();
    EXPECT_EQ(таблица->rowCount(), з->Число_предметов_без_разделений_изучаемых_в_школе);
    EXPECT_EQ(таблица->horizontalHeaderItem(0)->text().toStdString(), "       Предмет");
    EXPECT_EQ(таблица->verticalHeaderItem(0)->text().toStdString(), "   1");

    поле->clear();
    Набрать(поле, "1x2");
    EXPECT_EQ(поле->text().toStdString(), "12");
    // The grid follows the count with each keystroke, and new rows get default names.
    EXPECT_EQ(таблица->rowCount(), 12) << "the grid follows the count as it is typed";
    EXPECT_EQ(таблица->item(11, 0)->text().toStdString(), "БР_Предмет_12");
    // Enter shows the new rows to the user instead of continuing the step.
    поле->setFocus();
    Нажать_ввод(поле);
    EXPECT_TRUE(окно.isVisible());
    EXPECT_EQ(окно.focusWidget(), таблица);
    EXPECT_EQ(таблица->currentRow(), 11);

    // 8 is below the minimum of 9: an error is shown, and the edit and the grid are both set to 9.
    поле->setText("");
    Набрать(поле, "8");
    Нажать_ввод(поле);
    EXPECT_EQ(Ошибка(диалоги), "\nКоличество учебных предметов не может быть менше 9.");
    EXPECT_EQ(поле->text().toStdString(), "9");
    EXPECT_EQ(таблица->rowCount(), 9);

    // Names are trimmed before they are compared, so rows 3 and 5 clash; the current row moves to
    // the later one.
    таблица->item(3, 0)->setText("  Химия  ");
    таблица->item(5, 0)->setText("Химия");
    окно.Кнопка_продолжить()->click();
    EXPECT_EQ(Ошибка(диалоги), "\nНекоторые названия предметов совпадают. Это не допустимо.");
    EXPECT_EQ(таблица->item(3, 0)->text().toStdString(), "Химия");
    EXPECT_EQ(таблица->currentRow(), 5);
    таблица->item(5, 0)->setText("Биология");
    окно.Кнопка_продолжить()->click();
  });
  EXPECT_TRUE(з->Флаг_продолжения);
  EXPECT_EQ(з->Число_предметов_без_разделений_изучаемых_в_школе, 9);
  // Grid rows count from 0 and subjects from 1, so row 3 becomes subject 4.
  EXPECT_EQ(з->Список_предметов(4).Текст(), "Химия");
  EXPECT_EQ(з->Список_предметов(6).Текст(), "Биология");
}

TEST_F(Окна_списков, teachers_count_is_held_to_its_bounds_and_close_box_finishes) {
  з->Число_предметов_без_разделений_изучаемых_в_школе = 9;
  // An empty curriculum: one teacher a subject, raised to 10 + 10 div 6.
  з->Последняя_показанная_форма = 24;
  TФорма_список_преподавателей_без_разделений окно(среда);
  Модально(окно, [&] {
    EXPECT_EQ(окно.windowTitle().toStdString(), "Список преподавателей (25)");
    EXPECT_EQ(окно.Надпись_количества()->text().toStdString(),
              "Количество преподавателей (от 11 до 14):");
    auto* поле = окно.Поле_количества();
    поле->clear();
    // 20 is above the maximum of 14: the edit and the grid are set to 14, and focus goes back to
    // the edit.
    Набрать(поле, "20");
    Нажать_ввод(поле);
    EXPECT_EQ(Ошибка(диалоги), "\nКоличество преподавателей не может быть больше = 14.");
    EXPECT_EQ(поле->text().toStdString(), "14");
    EXPECT_EQ(окно.Таблица()->rowCount(), 14);
    EXPECT_EQ(окно.focusWidget(), поле) << "back to the edit after the error";
    // A valid 12 moves focus to the grid's last row, 11.
    поле->setText("12");
    Нажать_ввод(поле);
    EXPECT_TRUE(окно.isVisible());
    EXPECT_EQ(окно.Таблица()->rowCount(), 12);
    EXPECT_EQ(окно.focusWidget(), окно.Таблица());
    EXPECT_EQ(окно.Таблица()->currentRow(), 11);
    поле->setText("14");
    Нажать_ввод(поле);
    окно.Таблица()->item(13, 0)->setText("Орлова Е.Е.");
    // Closing drops the continue flag, yet the count of 14 and the names are still stored.
    окно.reject();  // the close box
  });
  EXPECT_FALSE(з->Флаг_продолжения);
  EXPECT_EQ(з->Количество_шатных_преподавателей, 14);
  EXPECT_EQ(з->Список_преподавателей(14).ФИО.Текст(), "Орлова Е.Е.");
}

}  // namespace
}  // namespace korvella

