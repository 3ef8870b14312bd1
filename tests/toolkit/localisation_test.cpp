/*
 * Tests the choice of language, the text tables and the labels that show them. Tables are either
 * written to a temporary home and parsed from there, or come with the game. The labels ask the
 * registered localizator for their text, so the tests change its language or remove it and look at
 * what the labels then show. The tests of the language at start build their own sessions, as
 * locale and stored choice must be in place before the localizator exists.
 */
#include "engine/platform/settings.h"
#include "engine/ui/dropdown.h"
#include "support/world_test.h"
#include "toolkit/localisation/localizator.h"
#include "toolkit/localisation/localizator_text.h"
#include "toolkit/localisation/localizator_text_list.h"
#include "toolkit/localisation/text_check.h"

namespace merinth {
namespace {

using testing::UnorderedElementsAre;

class Localisation : public WorldTest {
protected:
    // The files are written first, since the table is read from the whole folder.
    VELMLocalizatorBD TableOf(std::initializer_list<std::pair<const char*, const char*>> files) {
        for (auto [name, lines] : files) Files::Replace(Files::Home() / name, lines);
        return VELMLocalizatorBD(Files::Home());
    }
};

TEST(LanguageAtStart, UpperCaseFollowsTheLanguageAndSparesMarkup) {
    Session session({.game = {.platform = {.locale = "tr"}}});
    session.Frame();
    // Turkish turns i into a dotted capital. What stands inside a tag keeps its case, but a lone <
    // opens no tag, so the word after it is still raised.
    EXPECT_EQ(VELMLocalizator::Instance()->Upper("iksir <color=lime>bir</color> < iki"),
              "İKSİR <color=lime>BİR</color> < İKİ");
}

TEST(LanguageAtStart, AStoredChoiceWinsOverTheDeviceAndTheDeviceOverTheDefault) {
    // An empty stored value means that no choice was made, and the language found is then stored.
    // An unknown one, such as "german" in lower case, gives English rather than the device's
    // Russian and is left as it was.
    struct Case {
        const char *locale, *stored, *expected, *storedAfter;
    };
    for (auto [locale, stored, expected, storedAfter] : {
             Case{"uk", "", "Russian", "Russian"},
             {"pt-BR", "", "Portuguese", "Portuguese"},
             {"zh-TW", "", "ChineseTraditional", "ChineseTraditional"},
             {"zh", "", "English", "English"},
             {"ja", "", "English", "English"},
             {"ru", "German", "German", "German"},
             {"ru", "german", "English", "german"},
         }) {
        Session session({.game = {.platform = {.locale = locale}, .firstScene = ""}});
        // Set before the scene loads, because the localizator comes with that scene. Japanese is
        // switched off there, so "ja" ends in English.
        Settings::SetString("Language", stored);
        session.AddContent("<scene name='Test'><node use='Localizator' VELMLocalizator.Japanese='false'/></scene>");
        session.LoadScene("Test");
        EXPECT_EQ(ToText(VELMLocalizator::Instance()->currLanguage), expected) << locale;
        EXPECT_EQ(Settings::GetString("Language"), storedAfter) << locale;
    }
}

TEST_F(Localisation, TextsFallBackToTheDefaultLanguageAndPhrasesToThemselves) {
    // A line is split at its first equals sign, so text 1 keeps "a = b", and the written \n and \s
    // become a line break and a space. Korean has no 1 and falls back to English; of its two
    // entries for 2 the first counts.
    const VELMLocalizatorBD table =
        TableOf({{"english.txt", "1 = a = b\\n\\s\n2 = two\nУровень = Level"}, {"korean.txt", "2 = 둘\n2 = again"}});
    Load("<node use='Localizator'/>");
    VELMLocalizator& localizator = *VELMLocalizator::Instance();
    localizator.bd = &table;
    localizator.currLanguage = Language::Korean;

    EXPECT_EQ(VELMLocalizator::GetText(1), "a = b\n ");
    EXPECT_EQ(VELMLocalizator::GetText(2), "둘");
    EXPECT_EQ(VELMLocalizator::GetText("Нет такого"), "Нет такого");
    EXPECT_EQ(localizator.GetLocalizationTextWithAddText("Уровень", "[", ": "), "[Level: ");

    // Such a list has its own texts and needs no table. Indonesian is expected to give the Russian
    // text even though indText is present.
    VELMLocalizatorTextList name;
    ASSERT_TRUE(name.LoadListFromJson(R"({"rusText":"ru","indText":"id","korText":"ko"})"));
    EXPECT_EQ(name.GetLocalizationText(), "ko");
    localizator.currLanguage = Language::Indonesian;
    EXPECT_EQ(name.GetLocalizationText(), "ru");
}

TEST_F(Localisation, TheCheckNamesEveryKindOfFault) {
    // The match is exact, so what goes unnamed matters too: German may drop the "m" after $min and
    // the bold tags of 2, as placeholders are compared but the surrounding text is not.
    const auto table = TableOf({{"english.txt", "1 = $min m\n2 = <b>b</b>\n3 = c\n3 = c\nno equals sign"},
                                {"russian.txt", "1 = м\n2 = <b>б</i>\n3 = \U0010FFF0"},
                                {"german.txt", "1 = $min\n2 = b"}});
    EXPECT_THAT(FindTextProblems(table),
                UnorderedElementsAre("english.txt:4: 3 is given twice", testing::StartsWith("english.txt:5: expected"),
                                     "russian.txt: 1 has other placeholders than in English",
                                     "russian.txt: 2 has unbalanced markup",
                                     "russian.txt: 3 has a letter that no font has", "german.txt: 3 is missing"));
    EXPECT_THROW(Load("<node text='99999'/>"), Failure);
}

TEST_F(Localisation, LabelsFollowTheLanguageAndHiddenOnesCatchUpAsTheyAreShown) {
    Load(R"(<node use='Localizator'/>
            <node name='Shown' text='1100'/>
            <node name='Hidden' text='Уровень' active='false'>
              <VELMLocalizatorText UpperText='true' addAfterTranslate=' $n' textForAutoCorrect='$n' valueForAutoCorrect='x'/>
            </node>
            <node name='List' use='Dropdown'><VELMLocalizatorDropdown bdIDs='1100 1110'/></node>)");
    EXPECT_EQ(The<Text>("Shown").text, "Language");
    // The label was ready after Load, while the dropdown is given two more frames.
    Frame(2);
    EXPECT_THAT(The<Dropdown>("List").options, testing::ElementsAre("Language", "Update"));

    Node& hidden = The<Text>("Hidden").GetNode();
    hidden.Show();
    // Built up in steps: the phrase becomes "Level", " $n" is added, $n turns into x, and upper
    // case comes last, since the x is raised too.
    EXPECT_EQ(hidden.Get<Text>()->text, "LEVEL X");
    hidden.Hide();

    VELMLocalizator::Instance()->SetGameLanguage(Language::Russian);
    EXPECT_EQ(The<Text>("Shown").text, "Язык");
    // The copy is made from a label that last showed "LEVEL X", yet it translates from the
    // original phrase and catches up with the language changed meanwhile.
    Node& copy = Instantiate(hidden);
    copy.Show();
    EXPECT_EQ(copy.Get<Text>()->text, "УРОВЕНЬ X");
}

TEST_F(Localisation, WithNoneRegisteredLabelsUseTheSceneLocalizatorAndWithNoneAtAllStayAsPlaced) {
    // The later one takes the registration, and leaves none behind when it goes.
    Load(R"(<node name='VELM-Localizator' use='Localizator'/>
            <node name='Later' use='Localizator'/>
            <node name='Heading' text='1100' active='false'/>
            <node name='Options' use='Dropdown' active='false'><VELMLocalizatorDropdown bdIDs='1100 1110'/></node>)");
    // Only the registration goes with it; the first localizator is still in the scene, and the
    // labels have to find it there.
    FindNode("Later").Destroy();
    Frame();
    ASSERT_FALSE(VELMLocalizator::Exists());
    The<VELMLocalizator>("VELM-Localizator").currLanguage = Language::German;
    for (const char* path : {"Heading", "Options"}) FindNode(path).Show();
    Frame(2);
    EXPECT_EQ(The<Text>("Heading").text, "Sprache");
    EXPECT_THAT(The<Dropdown>("Options").options, testing::ElementsAre("Sprache", "Aktualisieren"));

    FindNode("VELM-Localizator").Destroy();
    Frame();
    for (const char* path : {"Heading", "Options"}) FindNode(path).Hide();
    // Marks the label as last translated into another language, so that showing it calls for a new
    // translation. With no localizator left, the old text must stay.
    FindNode("Heading").Get<VELMLocalizatorText>()->_lastTranslatedLanguage = Language::English;
    The<Dropdown>("Options").options = {"a", "b"};
    for (const char* path : {"Heading", "Options"}) FindNode(path).Show();
    Frame(2);
    EXPECT_EQ(The<Text>("Heading").text, "Sprache");
    EXPECT_THAT(The<Dropdown>("Options").options, testing::ElementsAre("a", "b"));
}

}  // namespace
}  // namespace merinth
