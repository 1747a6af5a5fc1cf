/*
 * Tests the teaching-staff step: the need for subject teachers worked out from weekly lessons, the
 * proposal that forms the staff list with its minimum and maximum, the recount of needs when the
 * staff count changes, and the step model that drives all of this through a main record. The free
 * functions are called directly on a curriculum built by План. The fixture fills a record with a
 * 25-class, 10-subject curriculum and activates a model over it. The scripted dialogs keep every
 * error text, so tests compare the last one shown with the expected message.
 */
#include "entry/staff_teachers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "entry/staff_teachers_model.h"
#include "tests/support/scripted_dialogs.h"

namespace korvella {
namespace {

// Kind under which the scripted dialogs file error texts; the tests read the latest one with
// Тексты(kОшибка).back().
constexpr auto kОшибка = Диалоги_по_сценарию::Вид::Ошибка;

// The need is the lessons divided by 18, rounded with exact halves going to the even neighbour,
// then raised to at least one. For example, 45 lessons give 2.5 and so 2, and 63 give 3.5 and so
// 4. Nine lessons give 0.5, which rounds to 0 and is then raised to 1.
TEST(Предметники, need_rounds_lessons_over_18_half_to_even_and_is_at_least_one) {
  struct Случай {
    int часов, нужно;
  };
  // The cases sit on both sides of each step (26 and 27, 45 and 46). At the exact halves 45 and
  // 81, rounding halves up would give 3 and 5, so those two cases tell half-to-even rounding
  // apart.
  for (const Случай с : {Случай{0, 1},
                         {5, 1},
                         {9, 1},
                         {10, 1},
                         {18, 1},
                         {26, 1},
                         {27, 2},
                         {28, 2},
                         {45, 2},
                         {46, 3},
                         {63, 4},
                         {81, 4},
                         {99, 6}})
    EXPECT_EQ(Потребность_в_предметниках(с.часов), с.нужно) << с.часов;
}

// A curriculum whose subject s has the given weekly lessons, spread over the classes.
std::unique_ptr<План_школы> План(const std::vector<int>& часов, int классов) {
  // Lesson h of a subject goes to class h % классов + 1. So 72 lessons over 25 classes give
  // classes 1 to 22 three lessons each and classes 23 to 25 two.
  auto п = std::make_unique<План_школы>();
  // The counts are built up with +=, so the plan must start from zero.
  п->Обнулить();
  for (std::size_t s = 0; s < часов.size(); ++s)
    for (int h = 0; h < часов[s]; ++h) (*п)(static_cast<int>(s) + 1, h % классов + 1) += 1;
  return п;
}

// Outputs of one forming run: the needs for subjects 1..S in order, the staff count T, and the
// bounds the run wrote back.
struct Итог_формирования {
  std::vector<int> потребность;
  int T, минимум, максимум;
};

// Runs the forming over a fresh plan, an empty list and a zeroed need vector; results come back
// through the reference arguments. `максимум` goes in as the stored maximum, which the raise flag
// aims at. Every run also checks that the default names are numbered with two digits.
Итог_формирования Сформировать(const std::vector<int>& часов, int классов, bool уменьшать = false,
                               bool до_максимума = false, int максимум = 0) {
  auto план = План(часов, классов);
  auto список = std::make_unique<Вектор<тип_Запись_преподавателя, kМаксимум_преподавателей>>();
  Вектор_потребности потребность{};
  // T and минимум are pure outputs; only макс also carries a value in.
  int32 T = 0, минимум = 0, макс = максимум;
  const int S = static_cast<int>(часов.size());
  Формирование_списка_преподавателей_без_разделений(S, классов, уменьшать, до_максимума, *план,
                                                    *список, потребность, T, минимум, макс);
  Итог_формирования и{{}, T, минимум, макс};
  // Needs are indexed from 1, so subject s is read as потребность(s).
  for (int s = 1; s <= S; ++s) и.потребность.push_back(потребность(s));
  EXPECT_EQ((*список)(1).ФИО.Текст(), "ШТ_Препод_01");
  // Row 10 exists only when the run proposed at least ten teachers.
  if (T >= 10) {
    EXPECT_EQ((*список)(10).ФИО.Текст(), "ШТ_Препод_10");
  }
  return и;
}

TEST(Предметники, proposal_raises_the_needs_to_the_minimum_going_round_the_subjects) {
  struct Случай {
    const char* что;
    std::vector<int> часов;
    int классов;
    std::vector<int> потребность;
    int T, минимум, максимум;
  };
  // In the first case the minimum is 25 + 25 div 6 = 29. In the second, 5 + 5 div 6 = 5 is below S
  // = 9, so the minimum is 9.
  const Случай случаи[] = {
      // Needs 4,3,3,3,2,2,2,2,2,1 = 24 < 29: the five largest (ties to the lower
      // number) gain one each.
      {"25 classes, 10 subjects",
       {72, 54, 54, 54, 36, 36, 36, 36, 36, 18},
       25,
       {5, 4, 4, 4, 3, 2, 2, 2, 2, 1},
       29,
       29,
       37},
      // The sum already meets the minimum: nothing is raised.
      {"needs above the minimum",
       {90, 90, 90, 90, 90, 90, 90, 90, 90},
       5,
       {5, 5, 5, 5, 5, 5, 5, 5, 5},
       45,
       9,
       46},
      // More subjects than C + C div 6: the minimum is S, already met by needs of 1.
      {"minimum is the number of subjects", std::vector<int>(12, 5), 6, std::vector<int>(12, 1), 12,
       12, 14},
  };
  // Each case forms with both flags off, so only the raise to the minimum can change the rounded
  // needs.
  for (const auto& с : случаи) {
    const auto и = Сформировать(с.часов, с.классов);
    EXPECT_EQ(и.потребность, с.потребность) << с.что;
    EXPECT_EQ(и.T, с.T) << с.что;
    EXPECT_EQ(и.минимум, с.минимум) << с.что;
    EXPECT_EQ(и.максимум, с.максимум) << с.что;
  }
}

TEST(Предметники, balancing_rounds_mark_each_subject_once) {
  // Ten needs of 1 and C = 28: minimum 32, so 22 raises: two full rounds
  // (every subject twice) and then subjects 1 and 2 a third time.
  const auto и = Сформировать(std::vector<int>(10, 18), 28);
  EXPECT_EQ(и.минимум, 32);
  EXPECT_EQ(и.T, 32);
  // Subjects 1 and 2 end at 1 + 3 = 4 and the other eight at 1 + 2 = 3, a sum of 32.
  EXPECT_EQ(и.потребность, (std::vector<int>{4, 4, 3, 3, 3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(и.максимум, 9 + 32);
}

TEST(Предметники, the_flags_lower_to_the_minimum_or_raise_to_the_stored_maximum) {
  // Needs 5 x 9 = 45 over a minimum of 9.
  const std::vector<int> часов(9, 90);
  // Lowering lands on the minimum of 9: each of the nine needs of 5 falls to 1, the floor the
  // recount keeps.
  const auto вниз = Сформировать(часов, 5, true, false);
  EXPECT_EQ(вниз.T, 9);
  EXPECT_EQ(вниз.потребность, std::vector<int>(9, 1));
  // Raising to the stored 47 adds two teachers to the 45. All needs tie at 5, so subjects 1 and 2
  // take them.
  const auto вверх = Сформировать(часов, 5, false, true, 47);
  EXPECT_EQ(вверх.T, 47);
  EXPECT_EQ(вверх.потребность, (std::vector<int>{6, 6, 5, 5, 5, 5, 5, 5, 5}));
  // Here the maximum written back is 48, one above the new count.
  EXPECT_EQ(вверх.максимум, 1 + 47);
}

// The recount moves one teacher at a time towards T, and each round marks the subject it changed.
// In the second case, after subject 1 drops from 5 to 4 it is marked, so the next drop goes to
// subject 2 instead of back to subject 1.
TEST(Предметники, recount_adapts_the_needs_to_a_new_teacher_count) {
  struct Случай {
    const char* что;
    std::vector<int> до;
    int T;
    std::vector<int> после;
  };
  // Third case traced: the sum 16 must fall by 5. The first round lowers subject 1 to 3 and
  // subjects 2 to 4 to 1, passing over the ones; the second round lowers subject 1 again, to 2. In
  // the fifth case the three raises go to subject 1, then subject 3, then the zero subject 2.
  const Случай случаи[] = {
      {"29 -> 31: the two largest gain one",
       {5, 4, 4, 4, 3, 2, 2, 2, 2, 1},
       31,
       {6, 5, 4, 4, 3, 2, 2, 2, 2, 1}},
      {"29 -> 27: the two largest lose one",
       {5, 4, 4, 4, 3, 2, 2, 2, 2, 1},
       27,
       {4, 3, 4, 4, 3, 2, 2, 2, 2, 1}},
      // Lowering never leaves a subject without a teacher: the subjects with one
      // teacher are passed over and the round starts again.
      {"lowering keeps one teacher a subject",
       {4, 2, 2, 2, 1, 1, 1, 1, 1, 1},
       11,
       {2, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"down to one teacher each", {3, 3, 3, 3, 3, 3, 3, 3, 3}, 9, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
      // A subject left with no teacher (an older record) qualifies once no
      // unmarked subject has a positive need.
      {"a zero need is raised when no unmarked need is positive", {2, 0, 1}, 6, {3, 1, 2}},
      {"unchanged", {2, 2, 1}, 5, {2, 2, 1}},
  };
  // Loads the needs from index 1, recounts to с.T and reads them back for comparison.
  for (const auto& с : случаи) {
    Вектор_потребности п{};
    for (std::size_t s = 0; s < с.до.size(); ++s) п(static_cast<int>(s) + 1) = с.до[s];
    Пересчет_вектора_предметников(static_cast<int>(с.до.size()), с.T, п);
    std::vector<int> после;
    for (std::size_t s = 0; s < с.до.size(); ++s) после.push_back(п(static_cast<int>(s) + 1));
    EXPECT_EQ(после, с.после) << с.что;
  }
}

// Nine subjects at one teacher each cannot drop to 5 without leaving a subject empty, so the
// recount returns with all nine still at 1.
TEST(Предметники, lowering_below_one_teacher_a_subject_stops_instead_of_looping) {
  Вектор_потребности п{};
  for (int s = 1; s <= 9; ++s) п(s) = 1;
  Пересчет_вектора_предметников(9, 5, п);
  for (int s = 1; s <= 9; ++s) EXPECT_EQ(п(s), 1);
}

// The record holds the same 25-class, 10-subject curriculum as the first proposal case. First
// activation therefore proposes the needs {5, 4, 4, 4, 3, 2, 2, 2, 2, 1} and the bounds 29 and 37.
struct Шаг_преподавателей : ::testing::Test {
  void SetUp() override {
    Обнулить_запись(*з);
    з->Количество_классов_в_школе = 25;
    з->Число_предметов_без_разделений_изучаемых_в_школе = 10;
    const int часов[10] = {72, 54, 54, 54, 36, 36, 36, 36, 36, 18};
    for (int s = 1; s <= 10; ++s)
      for (int h = 0; h < часов[s - 1]; ++h) з->Массив_учебного_плана_школы(s, h % 25 + 1) += 1;
    з->Последняя_показанная_форма = 24;
    // The model is made only after the record is filled, because activation reads the record to
    // propose the staff.
    модель = std::make_unique<Модель_списка_преподавателей>(среда);
    модель->Активировать();
  }

  // Types the count, then presses Enter so the table resizes to it, and only then renames rows.
  // Rows beyond the previous count, such as 30 and 31, exist only after Enter.
  bool Продолжить_с(const std::string& поле,
                    const std::vector<std::pair<int, std::string>>& имена) {
    модель->Установить_поле_количества(поле);
    модель->Ввод_количества();
    for (const auto& [строка, имя] : имена) модель->Изменить_имя(строка, имя);
    return модель->Продолжить();
  }

  // Declared before среда, which keeps references to the record, dialogs and shell; members
  // initialise in declaration order.
  std::unique_ptr<тип_Главная_запись> з = std::make_unique<тип_Главная_запись>();
  Диалоги_по_сценарию диалоги;
  Оболочка оболочка;
  Среда среда{*з, диалоги, оболочка};
  std::unique_ptr<Модель_списка_преподавателей> модель;
};

// Activation in SetUp has already proposed the staff. The record holds the count and bounds, the
// table has one header row plus 29 teacher rows with default names, and the caption carries the
// class count.
TEST_F(Шаг_преподавателей, first_activation_proposes_the_staff_and_its_bounds) {
  EXPECT_EQ(з->Количество_шатных_преподавателей, 29);
  EXPECT_EQ(з->Минимальное_количество_преподавателей, 29);
  EXPECT_EQ(з->Максимальное_количество_преподавателей, 37);
  EXPECT_EQ(модель->Надпись_количества(), "Количество преподавателей (от 29 до 37):");
  EXPECT_EQ(модель->Поле_количества(), "29");
  EXPECT_EQ(модель->Строк(), 30);
  EXPECT_EQ(модель->Ячейка(0, 1), "       ФИО преподавателя");
  EXPECT_EQ(модель->Ячейка(12, 0), " 12");
  EXPECT_EQ(модель->Ячейка(29, 1), "ШТ_Препод_29");
  EXPECT_EQ(модель->Заголовок(), "Список преподавателей (25)");

  // Passed once, the step keeps what the user made of it.
  EXPECT_TRUE(Продолжить_с("31", {{30, "Иванов И.И."}, {31, "Петров П.П."}}));
  // A second model over the same record shows the 31 rows saved by Продолжить, not a fresh
  // proposal.
  Модель_списка_преподавателей снова(среда);
  снова.Активировать();
  EXPECT_EQ(снова.Строк(), 32);
  EXPECT_EQ(снова.Ячейка(31, 1), "Петров П.П.");
}

TEST_F(Шаг_преподавателей, continue_with_more_teachers_gives_them_to_the_largest_needs) {
  EXPECT_TRUE(Продолжить_с("31", {{30, "Иванов И.И."}, {31, "Петров П.П."}}));
  EXPECT_EQ(з->Количество_шатных_преподавателей, 31);
  EXPECT_EQ(з->Список_преподавателей(31).ФИО.Текст(), "Петров П.П.");
  const int ожидается[10] = {6, 5, 4, 4, 3, 2, 2, 2, 2, 1};
  for (int s = 1; s <= 10; ++s)
    EXPECT_EQ(з->Вектор_потребности_в_предметниках(s), ожидается[s - 1]) << s;
}

// Enter clamps the count into [29, 37], shows the broken bound and returns kПоле. A count within
// the bounds returns kТаблица with no dialog.
TEST_F(Шаг_преподавателей, enter_in_the_count_keeps_it_within_its_bounds) {
  struct Случай {
    const char* поле;
    const char* исправлено;
    const char* ошибка;
  };
  const Случай случаи[] = {
      {"30", "30", nullptr},
      {"28", "29", "\nКоличество преподавателей не может быть меньше = 29."},
      {"38", "37", "\nКоличество преподавателей не может быть больше = 37."},
  };
  for (const auto& с : случаи) {
    // Errors shown so far, so a valid entry can be checked to add none.
    const std::size_t ошибок = диалоги.Тексты(kОшибка).size();
    модель->Установить_поле_количества(с.поле);
    EXPECT_EQ(модель->Ввод_количества(), с.ошибка ? Модель_списка_преподавателей::kПоле
                                                  : Модель_списка_преподавателей::kТаблица);
    EXPECT_EQ(модель->Поле_количества(), с.исправлено);
    // The table follows the corrected count, not the typed one.
    EXPECT_EQ(модель->Строк() - 1, std::stoi(с.исправлено));
    if (с.ошибка)
      EXPECT_EQ(диалоги.Тексты(kОшибка).back(), с.ошибка);
    else
      EXPECT_EQ(диалоги.Тексты(kОшибка).size(), ошибок);
  }
}

// Names are set in the other staff lists at positions 1, 2 and 3. The cases then trip each check
// of Продолжить in turn. The "Кузнецова  А.А." case shows that a doubled inner space still
// matches.
TEST_F(Шаг_преподавателей, continue_checks_the_count_then_the_names_in_order) {
  з->Флаг_задачи_спецпомещений = true;
  з->Количество_спецпреподавателей = 1;
  з->Список_спецпреподавателей(1).ФИО = "Сидоров С.С.";
  з->Флаг_задачи_совместителей = true;
  з->Количество_совместителей_в_школе = 2;
  з->Список_совместителей(2).ФИО = "Кузнецова А.А.";
  з->Флаг_задачи_разделений = true;
  з->Общее_количество_преподавателей_с_разделениями = 3;
  з->Список_преподавателей_с_разделениями(3).ФИО = "Смирнов В.В.";
  struct Случай {
    std::string поле;
    std::vector<std::pair<int, std::string>> имена;
    std::string ошибка;
  };
  const Случай случаи[] = {
      {"", {}, "\nПоле ввода \"Количество преподавателей\" не может быть пустым."},
      {"29", {{3, "  "}}, "\n\"ФИО преподавателя\" под номером = 3 не может быть пустым."},
      {"29",
       {{3, "Константинопольская А.Б."}},
       "\nКоличество символов \"ФИО преподавателя\" в строке под номером = 3 не может "
       "превышать значения = 23."},
      {"29",
       {{3, "Иванов"}, {8, "Иванов "}, {20, "Петров"}, {21, "Петров"}},
       "\nНекоторые \"ФИО преподавателя\" явяются одинаковыми. Это не допустимо."},
      // The special-room teachers count only once their timetable exists.
      {"29", {{5, "Сидоров С.С."}}, ""},
      {"29",
       {{5, "ШТ_Препод_05"}, {6, "Кузнецова  А.А."}},
       "\n\"ФИО преподавателя\" под номером = 6 не может совпадать с \"Кузнецова А.А.\" для ФИО "
       "совместителя."},
      {"29",
       {{6, "ШТ_Препод_06"}, {7, "Смирнов В.В."}},
       "\n\"ФИО преподавателя\" под номером = 7 не может совпадать с \"Смирнов В.В.\" для "
       "преподавателей классов с разделением на группы."},
  };
  // A passing case re-activates the model to start from the stored state. A refused case renames
  // its rows back to distinct names, so the next case meets only its own fault.
  for (const auto& с : случаи) {
    const bool ожидается = с.ошибка.empty();
    EXPECT_EQ(Продолжить_с(с.поле, с.имена), ожидается) << с.ошибка;
    if (ожидается) {
      модель->Активировать();
      continue;
    }
    EXPECT_EQ(диалоги.Тексты(kОшибка).back(), с.ошибка);
    for (const auto& [строка, имя] : с.имена)
      модель->Изменить_имя(строка, "ШТ_Препод_" + std::to_string(строка));
  }
  // The later row of the last equal pair found.
  Продолжить_с("29", {{3, "Иванов"}, {8, "Иванов "}, {20, "Петров"}, {21, "Петров"}});
  EXPECT_EQ(модель->Последний_отказ()->строка, 21);

  // Once the special-room timetable is ready, a teacher named like a special-room teacher is
  // refused.
  з->Готово_расписание_спецпреподавателей = true;
  // The rows left duplicated by the previous call are renamed back in this same call, so only row
  // 5 can fault.
  EXPECT_FALSE(Продолжить_с("29", {{3, "ШТ_Препод_03"},
                                   {8, "ШТ_Препод_08"},
                                   {20, "ШТ_Препод_20"},
                                   {21, "ШТ_Препод_21"},
                                   {5, "Сидоров С.С."}}));
  EXPECT_EQ(диалоги.Тексты(kОшибка).back(),
            "\n\"ФИО преподавателя\" под номером = 5 не может совпадать с \"Сидоров С.С.\" ФИО "
            "преподавателя для спецпомещений.");
  EXPECT_EQ(модель->Последний_отказ()->строка, 5);
}

TEST_F(Шаг_преподавателей, continue_refuses_counts_outside_the_bounds_and_corrects_them) {
  // A count typed without Enter reaches "Продолжить" unchecked.
  модель->Установить_поле_количества("28");
  EXPECT_FALSE(модель->Продолжить());
  EXPECT_EQ(диалоги.Тексты(kОшибка).back(),
            "\nЗначение в поле ввода \"Количество преподавателей\" не равно количеству строк в "
            "талице с ФИО преподавателей.");
  // A minimum above the table's 29 rows makes Продолжить refuse and lift both the field and the
  // table to 30.
  з->Минимальное_количество_преподавателей = 30;
  модель->Установить_поле_количества("29");
  EXPECT_FALSE(модель->Продолжить());
  EXPECT_EQ(диалоги.Тексты(kОшибка).back(),
            "\nКоличество преподавателей не может быть меньше минимального значения = 30.");
  EXPECT_EQ(модель->Поле_количества(), "30");
  EXPECT_EQ(модель->Строк(), 31);
  // A maximum of 29 then pulls them back down to 29 teachers, which is 30 rows.
  з->Максимальное_количество_преподавателей = 29;
  EXPECT_FALSE(модель->Продолжить());
  EXPECT_EQ(диалоги.Тексты(kОшибка).back(),
            "\nКоличество преподавателей не может быть больше максимального значения = 29.");
  EXPECT_EQ(модель->Строк(), 30);
}

// Закончить clears Флаг_продолжения and writes the typed 45 and an empty name as they are, without
// the bound and name checks of Продолжить; the table follows the 45.
TEST_F(Шаг_преподавателей, finish_stores_the_typed_count_and_names_without_checks) {
  модель->Установить_поле_количества("45");
  модель->Изменить_имя(1, "");
  модель->Закончить();
  EXPECT_FALSE(з->Флаг_продолжения);
  EXPECT_EQ(з->Количество_шатных_преподавателей, 45);
  EXPECT_EQ(з->Список_преподавателей(1).ФИО.Текст(), "");
  EXPECT_EQ(модель->Строк(), 46);
  // The needs follow the count only through "Продолжить".
  EXPECT_EQ(з->Вектор_потребности_в_предметниках(1), 5);
}

}  // namespace
}  // namespace korvella
