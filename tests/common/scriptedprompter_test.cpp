#include "common/scriptedprompter.h"

#include <gtest/gtest.h>

namespace {

using drive::PromptRecord;
using drive::ScriptedPrompter;

// "cancel" cancels a number or a choice question, as "Отмена" does in the dialogs, and is kept
// in the transcript; a Yes/No question has no cancel and refuses it.
TEST(ScriptedPrompter, CancelAnswerCancelsNumberAndChoiceQuestions)
{
    ScriptedPrompter p({ "cancel", "cancel", "cancel" });
    EXPECT_THROW(p.AskNumber("Участок №1"), drive::PromptCancelled);
    EXPECT_THROW(p.AskChoice("Привод", "реверсивный ", "нереверсивный "), drive::PromptCancelled);
    EXPECT_THROW(p.AskYesNo("Будете изменять тахограмму?"), drive::InvalidAnswer);
    ASSERT_EQ(p.questions().size(), 3u);
    EXPECT_EQ(p.questions()[0].answer, "cancel");
    EXPECT_EQ(p.questions()[1].first, "реверсивный ");
}

// When the answers run out, the error names the question on one line and carries it whole.
TEST(ScriptedPrompter, RunningOutOfAnswersCarriesTheUnansweredQuestion)
{
    ScriptedPrompter p({ "1" });
    EXPECT_TRUE(p.AskChoice("Тип привода :", "реверсивный", "нереверсивный"));
    try {
        p.AskChoice("Участок №2\r :выберите тип торможения", "динамическое", "противовключением");
        ADD_FAILURE() << "no error";
    } catch (const drive::AnswersExhausted& e) {
        EXPECT_STREQ(
            e.what(), "Участок №2 /  :выберите тип торможения / 1) динамическое / 2) противовключением");
        EXPECT_EQ(e.question().kind, PromptRecord::Kind::Choice);
        EXPECT_EQ(e.question().text, "Участок №2\r :выберите тип торможения");
        EXPECT_EQ(e.question().second, "противовключением");
    }
    EXPECT_EQ(p.questions().size(), 1u) << "the unanswered question is not in the transcript";
}

} // namespace
