/*
 * Pins the component's reflected surface: its own properties with their order and access flags,
 * its default values, its feature functions and the parameters of its event signatures. The tables
 * here are the expected side and the reflection data of the class is the actual side, so a
 * deliberate change to the component needs a matching change here. Apart from the defaults test,
 * which makes a component, the tests read class and signature data alone.
 */
#include "FunctionDeclarationChecks.h"
#include "NeedsComponentTestFixture.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

// Blueprints, configuration and saved levels know the component's members by name, flags and order: a slip there
// breaks content without breaking any behaviour a simulation test could see.

namespace
{
	// Editable in the details panel, while Blueprint graphs can read the value but not assign it.
	// The read-only flag comes on top of the visible flag, so both are listed.
	constexpr EPropertyFlags EditReadOnly = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	// Leaves out the read-only flag, so graphs can also assign the value at run time.
	constexpr EPropertyFlags EditReadWrite = CPF_Edit | CPF_BlueprintVisible;
	// Replicated state whose arrival calls a notify function on the client. Transient keeps it out
	// of saved levels and assets.
	constexpr EPropertyFlags Notified = CPF_Transient | CPF_Net | CPF_RepNotify;
	// Replicated and transient as well, but without a notify: a new value arrives on clients with
	// no callback of its own.
	constexpr EPropertyFlags Sent = CPF_Transient | CPF_Net;

	// One row of the table below. Rows follow the order of declaration, so moving a property in
	// the component means moving its row too.
	struct FPropertyCase
	{
		const TCHAR* Name;
		// Compared after masking with CheckedFlags. CPF_None therefore says that none of the
		// checked flags is set, not that the property has no flags at all.
		EPropertyFlags Flags;
	};

	/** Every reflected property the component declares itself, in declaration order. */
	const FPropertyCase DeclaredProperties[] = {
		{TEXT("CookDependencies"), CPF_None},
		{TEXT("FeaturePreset"), EditReadOnly},
		{TEXT("bOverrideFeatures"), EditReadOnly},
		{TEXT("FeatureOverride"), EditReadOnly},
		{TEXT("OnFeaturesChanged"), CPF_BlueprintAssignable},
		{TEXT("bUseDefaultNeeds"), EditReadOnly},
		{TEXT("ExcludedDefaultNeeds"), EditReadOnly},
		{TEXT("Needs"), EditReadOnly},
		{TEXT("HealthNeed"), EditReadOnly},
		{TEXT("StaminaNeed"), EditReadOnly},
		{TEXT("DecayMultiplier"), EditReadWrite},
		{TEXT("OnNeedChanged"), CPF_BlueprintAssignable},
		{TEXT("OnNeedEmpty"), CPF_BlueprintAssignable},
		{TEXT("OnNeedRestored"), CPF_BlueprintAssignable},
		{TEXT("OnNeedLow"), CPF_BlueprintAssignable},
		{TEXT("StatusEffects"), EditReadOnly},
		{TEXT("OnStatusEffectAdded"), CPF_BlueprintAssignable},
		{TEXT("OnStatusEffectRemoved"), CPF_BlueprintAssignable},
		{TEXT("bAllowConsumingWhenFull"), EditReadWrite},
		{TEXT("OnItemConsumed"), CPF_BlueprintAssignable},
		{TEXT("SprintDetection"), EditReadWrite},
		{TEXT("SprintStaminaPerSecond"), EditReadWrite},
		{TEXT("WalkSpeed"), EditReadWrite},
		{TEXT("MinSprintSpeed"), EditReadWrite},
		{TEXT("JumpStaminaCost"), EditReadWrite},
		{TEXT("bBlockJumpWithoutStamina"), EditReadWrite},
		{TEXT("ExhaustedRecoverPercent"), EditReadWrite},
		{TEXT("ExhaustedStatusEffect"), EditReadWrite},
		{TEXT("bApplyMovementSpeed"), EditReadWrite},
		{TEXT("OnExhaustedChanged"), CPF_BlueprintAssignable},
		{TEXT("bTakeEngineDamage"), EditReadWrite},
		{TEXT("DamageMultiplier"), EditReadWrite},
		{TEXT("bClearStatusEffectsOnDeath"), EditReadWrite},
		{TEXT("OnDeath"), CPF_BlueprintAssignable},
		{TEXT("OnRevived"), CPF_BlueprintAssignable},
		{TEXT("OnDamaged"), CPF_BlueprintAssignable},
		{TEXT("TemperatureOffset"), EditReadWrite},
		{TEXT("SleepHealthPerHour"), EditReadWrite},
		{TEXT("SleepHungerPerHour"), EditReadWrite},
		{TEXT("SleepThirstPerHour"), EditReadWrite},
		{TEXT("MinNeedToSleep"), EditReadWrite},
		{TEXT("OnSlept"), CPF_BlueprintAssignable},
		{TEXT("NeedList"), Notified},
		{TEXT("NetValues"), Notified},
		{TEXT("ActiveEffects"), Notified},
		{TEXT("CustomEffects"), Sent},
		{TEXT("PublicHealth"), Notified},
		{TEXT("PublicMaxHealth"), Notified},
		{TEXT("bDead"), Notified},
		{TEXT("LastKiller"), Sent},
		{TEXT("bExhausted"), Notified},
		{TEXT("NetSpeedMultiplier"), Sent},
		{TEXT("NetEnvironmentTemperature"), Sent},
		{TEXT("NetClock"), Notified},
		{TEXT("ActiveFeatures"), CPF_Net | CPF_RepNotify},
		{TEXT("bCreateHUD"), EditReadOnly},
		{TEXT("HUDWidgetClass"), EditReadOnly},
		{TEXT("HUDZOrder"), EditReadOnly},
		{TEXT("HUDWidget"), CPF_Transient},
	};

	/** The access flags a property must have exactly: editing, Blueprint access, events, transience and replication. */
	constexpr EPropertyFlags CheckedFlags = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_BlueprintAssignable
		| CPF_Transient | CPF_Net | CPF_RepNotify | CPF_EditConst | CPF_DisableEditOnInstance | CPF_DisableEditOnTemplate;

	/** "Type Name" per parameter, in order. */
	std::vector<std::string> TypedParameters(const UFunction* Function)
	{
		// For a signature with a new and an old value this yields strings such as "float NewValue"
		// and "float OldValue", so a changed type, name or order shows up in one comparison.
		std::vector<std::string> Parameters;
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			Parameters.push_back(TCHAR_TO_UTF8(*(It->GetCPPType() + TEXT(" ") + It->GetName())));
		}
		return Parameters;
	}
}

TEST(NeedsComponentDeclaration, PropertiesHaveTheirOrderAndFlags)
{
	std::vector<std::string> Declared;
	// Inherited properties are skipped, so changes in the engine's base classes do not disturb the
	// list.
	for (TFieldIterator<FProperty> It(UPellmoorNeedsComponent::StaticClass(), EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		Declared.push_back(TCHAR_TO_UTF8(*It->GetName()));
	}
	std::vector<std::string> Expected;
	for (const FPropertyCase& Case : DeclaredProperties)
	{
		Expected.push_back(TCHAR_TO_UTF8(Case.Name));
	}
	// Comparing whole lists catches missing, extra and misplaced properties alike. As an
	// expectation and not an assertion, it lets the flag checks below run even when the order is
	// wrong.
	EXPECT_EQ(Declared, Expected);

	for (const FPropertyCase& Case : DeclaredProperties)
	{
		SCOPED_TRACE(TCHAR_TO_UTF8(Case.Name));
		const FProperty* Property = UPellmoorNeedsComponent::StaticClass()->FindPropertyByName(FName(Case.Name));
		// Stops the test at the first unknown name, because the next line would dereference null.
		ASSERT_NE(Property, nullptr);
		// The comparison is exact within the mask: a checked flag that is set without being listed
		// fails just like a missing one. Flags outside the mask are ignored.
		EXPECT_EQ(Property->GetPropertyFlags() & CheckedFlags, Case.Flags);
	}
}

class NeedsComponentDefaults : public FNeedsComponentTest
{
};

// Saved assets store only what differs from the class defaults, so changing one of these values
// silently changes existing content that never overrode it.
TEST_F(NeedsComponentDefaults, FreshComponentTakesTheDeclaredDefaults)
{
	const UPellmoorNeedsComponent* Needs = MakeOwnerless();
	// The engine calls InitializeComponent only on components that set this flag.
	EXPECT_TRUE(Needs->bWantsInitializeComponent);

	EXPECT_TRUE(Needs->PrimaryComponentTick.bCanEverTick);
	// The component ticks before physics is simulated in a frame.
	EXPECT_EQ(Needs->PrimaryComponentTick.TickGroup, TG_PrePhysics);
	EXPECT_TRUE(Needs->GetIsReplicated());

	EXPECT_EQ(Needs->FeaturePreset, nullptr);
	EXPECT_FALSE(Needs->bOverrideFeatures);
	EXPECT_TRUE(Needs->bUseDefaultNeeds);
	EXPECT_EQ(Needs->HealthNeed, FName(TEXT("Health")));
	EXPECT_EQ(Needs->StaminaNeed, FName(TEXT("Stamina")));
	EXPECT_EQ(Needs->DecayMultiplier, 1.f);
	EXPECT_TRUE(Needs->bTakeEngineDamage);
	EXPECT_EQ(Needs->DamageMultiplier, 1.f);
	EXPECT_TRUE(Needs->bClearStatusEffectsOnDeath);
	EXPECT_EQ(Needs->SprintDetection, EPellmoorNeedsSprintDetection::Automatic);
	EXPECT_EQ(Needs->SprintStaminaPerSecond, 12.f);
	EXPECT_EQ(Needs->WalkSpeed, 0.f);
	EXPECT_EQ(Needs->MinSprintSpeed, 50.f);
	EXPECT_EQ(Needs->JumpStaminaCost, 8.f);
	EXPECT_TRUE(Needs->bBlockJumpWithoutStamina);
	// 0.3 has no exact binary form, so it gets a tolerant comparison; the other numbers here are
	// exactly representable and are compared with plain equality.
	EXPECT_FLOAT_EQ(Needs->ExhaustedRecoverPercent, 0.3f);
	EXPECT_EQ(Needs->ExhaustedStatusEffect, FName(TEXT("Exhausted")));
	EXPECT_TRUE(Needs->bApplyMovementSpeed);
	EXPECT_EQ(Needs->TemperatureOffset, 0.f);
	EXPECT_TRUE(Needs->bCreateHUD);
	EXPECT_EQ(Needs->HUDZOrder, 5);
	EXPECT_EQ(Needs->SleepHealthPerHour, 8.f);
	EXPECT_EQ(Needs->SleepHungerPerHour, 3.f);
	EXPECT_EQ(Needs->SleepThirstPerHour, 4.f);
	EXPECT_EQ(Needs->MinNeedToSleep, 15.f);
	EXPECT_FALSE(Needs->bAllowConsumingWhenFull);
}

TEST(NeedsComponentDeclaration, FeatureFunctionsHaveTheirFlagsAndParameters)
{
	// In each entry the first flag set is required, the second forbidden. The two functions that
	// change features are restricted to the authority, while GetFeatures must not be, so that
	// clients can read the features as well.
	ExpectFunctions(UPellmoorNeedsComponent::StaticClass(), {
		{TEXT("SetFeatures"), FUNC_BlueprintCallable | FUNC_BlueprintAuthorityOnly | FUNC_Final | FUNC_Native | FUNC_Public,
			FUNC_BlueprintPure | FUNC_Const, {"NewFeatures"}},
		{TEXT("ApplyFeaturePreset"), FUNC_BlueprintCallable | FUNC_BlueprintAuthorityOnly | FUNC_Final | FUNC_Native | FUNC_Public,
			FUNC_BlueprintPure | FUNC_Const, {"Preset"}},
		{TEXT("GetFeatures"), FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const | FUNC_Final | FUNC_Native | FUNC_Public,
			FUNC_BlueprintAuthorityOnly, {"ReturnValue"}},
	});
}

// Blueprint event nodes take their output pins from these parameters, so a renamed or retyped
// parameter breaks graphs already bound to the event.
TEST(NeedsComponentDeclaration, EventSignaturesHaveTheirParameterTypesAndNames)
{
	struct FSignatureCase
	{
		const char* What;
		const UFunction* Signature;
		// Empty for an event without parameters, which must then really have none.
		std::vector<std::string> Parameters;
	};
	const FSignatureCase Cases[] = {
		{"changed", FPellmoorNeedsChangedSignature::GetSignatureFunction(), {"FName NeedName", "float NewValue", "float OldValue"}},
		{"name", FPellmoorNeedsNameSignature::GetSignatureFunction(), {"FName NeedName"}},
		{"effect added", FPellmoorNeedsEffectAddedSignature::GetSignatureFunction(), {"FName EffectId", "int32 Stacks"}},
		{"effect removed", FPellmoorNeedsEffectRemovedSignature::GetSignatureFunction(), {"FName EffectId"}},
		{"death", FPellmoorNeedsDeathSignature::GetSignatureFunction(), {"AActor* Killer"}},
		{"revived", FPellmoorNeedsRevivedSignature::GetSignatureFunction(), {}},
		{"damaged", FPellmoorNeedsDamagedSignature::GetSignatureFunction(), {"float Damage", "AActor* DamageCauser"}},
		{"exhausted", FPellmoorNeedsExhaustedSignature::GetSignatureFunction(), {"bool bExhausted"}},
		{"item consumed", FPellmoorNeedsItemConsumedSignature::GetSignatureFunction(), {"FName ItemId"}},
		{"slept", FPellmoorNeedsSleptSignature::GetSignatureFunction(), {"float Hours"}},
		{"features changed", FPellmoorNeedsFeaturesChangedSignature::GetSignatureFunction(), {}},
	};
	for (const FSignatureCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		// Checked first because TypedParameters iterates over the function it is given.
		ASSERT_NE(Case.Signature, nullptr);
		EXPECT_EQ(TypedParameters(Case.Signature), Case.Parameters);
	}
}
