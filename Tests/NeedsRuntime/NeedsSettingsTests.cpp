/*
 * Checks what the plugin settings hold without configuration and how game configuration text
 * changes them. A global environment clears the game configuration before the tests run, so the
 * class default object shows the built-in values. Tests that need configured values put text into
 * the in-memory configuration and load it into a new settings object, which leaves the shared one
 * alone. The fixture then clears the text and the registered assets again.
 */
#include "PellmoorNeedsPreset.h"
#include "PellmoorNeedsSettings.h"

#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "UObject/HostAssetRegistry.h"

#include "NeedsTestPrinters.h"

#include <gtest/gtest.h>

namespace
{
	/** The settings' class default object is built from a game configuration that says nothing about the class. */
	class NeedsSettingsEnvironment : public ::testing::Environment
	{
	public:
		virtual void SetUp() override
		{
			// The text must be cleared before Get is called, since the class default object takes
			// its values from the configuration present when it is built.
			GConfig->HostSetFileText(GGameIni, TEXT(""));
			UPellmoorNeedsSettings::Get();
		}
	};

	// Initialising this variable registers the environment before main runs, as GoogleTest needs
	// it before RUN_ALL_TESTS. GoogleTest takes ownership and deletes the object, so nothing here
	// may delete it.
	const ::testing::Environment* const SettingsEnvironment = ::testing::AddGlobalTestEnvironment(new NeedsSettingsEnvironment());

	// Compares a record with a freshly constructed one through reflection, so fields added to the
	// struct later as properties are covered without changing the tests. StructType must be a
	// reflected struct with a StaticStruct.
	template <typename StructType>
	bool IsRecordDefault(const StructType& Value)
	{
		const StructType Default;
		return StructType::StaticStruct()->CompareScriptStruct(&Value, &Default);
	}
}

TEST(NeedsSettings, GetReturnsTheClassDefaultObject)
{
	const UPellmoorNeedsSettings* Settings = UPellmoorNeedsSettings::Get();

	ASSERT_NE(Settings, nullptr);
	EXPECT_EQ(Settings, GetDefault<UPellmoorNeedsSettings>());
	EXPECT_TRUE(Settings->HasAnyFlags(RF_ClassDefaultObject));
}

// Holds only while the shared settings object is unchanged, which is why the configuration tests
// below load into objects of their own.
TEST(NeedsSettings, WithoutConfigurationEveryValueIsTheBuiltInDefault)
{
	const UPellmoorNeedsSettings* Settings = UPellmoorNeedsSettings::Get();

	EXPECT_TRUE(Settings->FeaturePreset.IsNull());
	EXPECT_TRUE(IsRecordDefault(Settings->Features));
	EXPECT_EQ(Settings->DefaultNeeds.Num(), 5);
	EXPECT_EQ(Settings->DefaultStatusEffects.Num(), 11);
	EXPECT_TRUE(Settings->HUDWidgetClass.IsNull());
	EXPECT_TRUE(IsRecordDefault(Settings->Theme));
	EXPECT_EQ(Settings->AmbientTemperature, 20.f);
	EXPECT_FALSE(Settings->bUseDayNightCycle);
	EXPECT_EQ(Settings->DayLengthMinutes, 24.f);
	EXPECT_EQ(Settings->StartTimeOfDay, 10.f);
	EXPECT_EQ(Settings->NightTemperatureDrop, 10.f);
	EXPECT_TRUE(Settings->DayNightCurve.IsNull());
}

TEST(NeedsSettings, ListedUnderPluginsInTheProjectContainer)
{
	const UPellmoorNeedsSettings* Settings = UPellmoorNeedsSettings::Get();

	EXPECT_EQ(Settings->GetCategoryName(), FName(TEXT("Plugins")));
	EXPECT_EQ(Settings->GetContainerName(), FName(TEXT("Project")));
	EXPECT_EQ(Settings->GetSectionName(), FName(TEXT("PellmoorNeedsSettings")));
}

TEST(NeedsSettings, StoredInTheDefaultGameConfiguration)
{
	const UClass* Class = UPellmoorNeedsSettings::StaticClass();

	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Config));
	EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_DefaultConfig));
	EXPECT_EQ(Class->ClassConfigName, FName(TEXT("Game")));
	// This path is also the section name that LoadFromSection writes; if the class or module is
	// renamed, both have to change.
	EXPECT_EQ(Class->GetPathName(), FString(TEXT("/Script/PellmoorNeeds.PellmoorNeedsSettings")));
}

namespace
{
	/** Loads a new settings object the way the class default object is loaded, from the given game configuration. */
	class NeedsSettingsConfig : public ::testing::Test
	{
	protected:
		virtual void TearDown() override
		{
			GConfig->HostSetFileText(GGameIni, TEXT(""));
			// Both paths are unregistered after every test of the fixture, including those that
			// registered neither.
			for (const TCHAR* Path : {PresetPath, NotAPresetPath})
			{
				FHostAssetRegistry::Get().Unregister(Path);
			}
		}

		static constexpr const TCHAR* PresetPath = TEXT("/Game/Presets/DA_Mild.DA_Mild");
		static constexpr const TCHAR* NotAPresetPath = TEXT("/Game/Curves/C_NotAPreset.C_NotAPreset");

		// The new object starts with the class defaults, and LoadConfig then overwrites the
		// properties named in the text. The text stays in the global configuration until the next
		// call or TearDown.
		static UPellmoorNeedsSettings* LoadFromGameIni(const FString& IniText)
		{
			GConfig->HostSetFileText(GGameIni, IniText);
			UPellmoorNeedsSettings* Settings = NewObject<UPellmoorNeedsSettings>();
			Settings->LoadConfig();
			return Settings;
		}

		// Lines holds "Key=Value" entries separated by newlines; the section header is put in
		// front, so callers must not add their own.
		static UPellmoorNeedsSettings* LoadFromSection(const TCHAR* Lines)
		{
			return LoadFromGameIni(FString(TEXT("[/Script/PellmoorNeeds.PellmoorNeedsSettings]\n")) + Lines);
		}
	};
}

TEST_F(NeedsSettingsConfig, ConfiguredKeysReplaceTheirPropertiesAndNothingElse)
{
	const UPellmoorNeedsSettings* Settings = LoadFromSection(TEXT(
		"AmbientTemperature=5.5\n"
		"bUseDayNightCycle=True\n"
		"Features=(bThirst=False,DisabledNeeds=(\"Morale\"))\n"
		"+DefaultNeeds=(Name=\"Morale\",MaxValue=50)\n"
		"HUDWidgetClass=/Game/UI/WBP_Needs.WBP_Needs_C\n"
		"DayNightCurve=/Game/Curves/C_DayNight.C_DayNight\n"));

	EXPECT_EQ(Settings->AmbientTemperature, 5.5f);
	EXPECT_TRUE(Settings->bUseDayNightCycle);
	EXPECT_FALSE(Settings->Features.bThirst);
	// The configured struct text names only bThirst and DisabledNeeds; a switch it leaves out
	// keeps its default.
	EXPECT_TRUE(Settings->Features.bHunger);
	ASSERT_EQ(Settings->Features.DisabledNeeds.Num(), 1);
	EXPECT_EQ(Settings->Features.DisabledNeeds[0], FName(TEXT("Morale")));
	EXPECT_EQ(Settings->HUDWidgetClass.ToString(), FString(TEXT("/Game/UI/WBP_Needs.WBP_Needs_C")));
	EXPECT_EQ(Settings->DayNightCurve.ToString(), FString(TEXT("/Game/Curves/C_DayNight.C_DayNight")));

	// A configured array replaces the built-in list as a whole.
	ASSERT_EQ(Settings->DefaultNeeds.Num(), 1);
	EXPECT_EQ(Settings->DefaultNeeds[0].Name, FName(TEXT("Morale")));
	EXPECT_EQ(Settings->DefaultNeeds[0].MaxValue, 50.f);
	// Only Name and MaxValue were given, so StartValue stays at the record's default of 100,
	// although the maximum is 50. Loading does not fit the start value into the range.
	EXPECT_EQ(Settings->DefaultNeeds[0].StartValue, 100.f);

	EXPECT_EQ(Settings->DefaultStatusEffects.Num(), 11);
	EXPECT_TRUE(Settings->FeaturePreset.IsNull());
	EXPECT_TRUE(IsRecordDefault(Settings->Theme));
	EXPECT_EQ(Settings->DayLengthMinutes, 24.f);
	EXPECT_EQ(Settings->StartTimeOfDay, 10.f);
	EXPECT_EQ(Settings->NightTemperatureDrop, 10.f);
}

TEST_F(NeedsSettingsConfig, TheDemoProjectKeepsTheBuiltInDefaults)
{
	FString IniText;
	// The macro is a string literal that the compiler joins to the relative path, so it has to end
	// with a slash. Failing to read the file stops the test, as empty text would also give the
	// defaults.
	ASSERT_TRUE(FFileHelper::LoadFileToString(IniText, TEXT(PELLMOOR_PROJECT_DIR "Config/DefaultGame.ini")));
	const UPellmoorNeedsSettings* Settings = LoadFromGameIni(IniText);

	EXPECT_TRUE(Settings->FeaturePreset.IsNull());
	EXPECT_TRUE(IsRecordDefault(Settings->Features));
	EXPECT_EQ(Settings->DefaultNeeds.Num(), 5);
	EXPECT_EQ(Settings->DefaultStatusEffects.Num(), 11);
	EXPECT_EQ(Settings->AmbientTemperature, 20.f);
	EXPECT_FALSE(Settings->bUseDayNightCycle);
}

TEST_F(NeedsSettingsConfig, FeaturePresetResolvesOnlyToAPresetAsset)
{
	// The preset turns off temperature and the configuration below turns off sleep. With different
	// switches, a value copied in either direction would show.
	UPellmoorNeedsPreset* const Preset = NewObject<UPellmoorNeedsPreset>();
	Preset->Features.bTemperature = false;
	FHostAssetRegistry::Get().Register(PresetPath, Preset);
	FHostAssetRegistry::Get().Register(NotAPresetPath, NewObject<UCurveFloat>());

	struct FCase
	{
		const TCHAR* Path;
		const UPellmoorNeedsPreset* Expected;
	};
	// One path with a preset, one with nothing registered and one with an asset of another class;
	// the last two must both resolve to null.
	const FCase Cases[] = {
		{PresetPath, Preset},
		{TEXT("/Game/Presets/DA_Missing.DA_Missing"), nullptr},
		{NotAPresetPath, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		// The joined string is a temporary that lives until the end of this full expression, so
		// the pointer passed on stays valid for the whole load.
		const UPellmoorNeedsSettings* Settings = LoadFromSection(*(FString(TEXT("FeaturePreset=")) + Case.Path + TEXT("\nFeatures=(bSleep=False)\n")));
		SCOPED_TRACE(Case.Path);

		// The path is kept as configured even when nothing can be loaded from it.
		EXPECT_EQ(Settings->FeaturePreset.ToString(), FString(Case.Path));
		EXPECT_EQ(Settings->FeaturePreset.LoadSynchronous(), Case.Expected);
		// The preset never changes the settings' own switches, which stay in force whenever it does not load.
		EXPECT_FALSE(Settings->Features.bSleep);
		EXPECT_TRUE(Settings->Features.bTemperature);
	}
	// The other direction: loading the settings, which have temperature switched on, left the
	// preset's own switch off.
	EXPECT_FALSE(Preset->Features.bTemperature);
}
