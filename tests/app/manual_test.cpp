// The user manual as the build renders it beside the desktop program: a PDF
// with embedded fonts whose text holds each part a new user looks for.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/pdf_text.h"

namespace korvella {
namespace {

TEST(Руководство, собрано_рядом_с_программой_и_о_главном) {
  const std::filesystem::path pdf = KORVELLA_MANUAL;
  ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
  const std::string текст = тест::Текст_PDF(pdf);
  for (const char* раздел :
       {"ЗРБ:Корвелла—руководствопользователя", "Коротко:отпустойшколыдорасписания", "Шагицепочки",
        "Необязательныезадачи", "Вкладкиглавногоокна", "Заменыучителей", "ПечатьиPDF",
        "Сохранение,архививосстановление", "Команднаястрока", "Клавиши", "korvella-cliprintclasses",
        "Страница1из"})
    EXPECT_NE(текст.find(раздел), std::string::npos) << раздел;
  const auto шрифты = тест::Шрифты_PDF(pdf);
  ASSERT_FALSE(шрифты.empty());
  for (const auto& [шрифт, вложен] : шрифты) EXPECT_TRUE(вложен) << шрифт;
}

}  // namespace
}  // namespace korvella
