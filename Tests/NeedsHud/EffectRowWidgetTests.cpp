/*
 * Tests the row that shows a needs component's running status effects as a list of effect widgets.
 * A test starts effects on Needs, makes a row with MakeRow and drives it with Tick. When the
 * component or its effects revision has changed, Tick hands the effects out to pooled widgets
 * again, buffs first. FRowAccess reads the row's own id list and its pool, while Shown reads what
 * the widgets themselves display, so the two can be checked against each other.
 */
#include "EffectWidgetTestSupport.h"

#include "AllocationCounter.h"
#include "Components/HorizontalBox.h"
#include "Components/HorizontalBoxSlot.h"
#include "SlateTestWidgets.h"
#include "Widgets/PellmoorNeedsEffectFrame.h"

namespace
{
	using FRowAccess = FPellmoorNeedsEffectRowWidgetTestAccess;

	class FEffectRowTest : public FEffectWidgetTest
	{
	protected:
		UPellmoorNeedsEffectRowWidget* MakeRow()
		{
			UPellmoorNeedsEffectRowWidget* const Row = CreateWidget<UPellmoorNeedsEffectRowWidget>(World.GetPlayerController());
			// As on screen: the Slate tree lives, so effect widgets added to the list build theirs at once.
			ShownRows.Add(Row->TakeWidget());
			return Row;
		}

		// Holds the Slate trees until the fixture ends: a UWidget keeps just a weak reference to
		// its Slate widget, so a tree nobody holds is destroyed at once.
		TArray<TSharedRef<SWidget>> ShownRows;

		void AddEffects(std::initializer_list<const TCHAR*> Ids)
		{
			for (const TCHAR* Id : Ids)
			{
				ASSERT_TRUE(Needs->AddStatusEffect(Id, 30.0f, 1)) << *FString(Id);
			}
		}

		// The effect ids of the visible pooled widgets, in slot order.
		static TArray<FName> Shown(const UPellmoorNeedsEffectRowWidget& Row)
		{
			TArray<FName> Ids;
			for (const UPellmoorNeedsEffectWidget* Widget : FRowAccess::EffectWidgets(Row))
			{
				// Judged by visibility and not by id, so a spare left visible would turn up here
				// as NAME_None.
				if (Widget->GetVisibility() != ESlateVisibility::Collapsed)
				{
					Ids.Add(Widget->GetEffectId());
				}
			}
			return Ids;
		}
	};

	TArray<FName> Names(std::initializer_list<const TCHAR*> Ids)
	{
		TArray<FName> Result;
		for (const TCHAR* Id : Ids)
		{
			Result.Add(Id);
		}
		return Result;
	}
}

TEST_F(FEffectRowTest, DefaultLayoutIsOneHorizontalList)
{
	EXPECT_TRUE(UPellmoorNeedsEffectRowWidget::StaticClass()->HasAnyClassFlags(CLASS_EditInlineNew));
	EXPECT_TRUE(UPellmoorNeedsEffectRowWidget::StaticClass()->HasAnyClassFlags(CLASS_DefaultToInstanced));
	UPellmoorNeedsEffectRowWidget* const Row = MakeRow();
	EXPECT_EQ(Row->MaxEffects, 10);
	EXPECT_FLOAT_EQ(Row->Spacing, 6.0f);
	EXPECT_EQ(Row->EffectWidgetClass, nullptr);
	ASSERT_NE(Row->EffectList, nullptr);
	EXPECT_TRUE(Row->EffectList->IsA<UHorizontalBox>());
	EXPECT_EQ(Row->EffectList->GetFName(), FName("EffectList"));
	EXPECT_EQ(Row->GetRootWidget(), Row->EffectList);
}

TEST_F(FEffectRowTest, BuffsComeFirstAndTheCapCutsDebuffs)
{
	struct FCase
	{
		const char* Name;
		TArray<const TCHAR*> Active;
		int32 MaxEffects;
		TArray<FName> Expected;
	};
	// Warm and Fed are buffs, Bleeding and Chilled debuffs; each group keeps the order of
	// starting. With a cap of 3 the order Warm, Fed, Bleeding, Chilled loses its last entry, and
	// caps of 0 and -4 are raised to 1.
	const FCase Cases[] = {
		{"debuff, buff, debuff, buff with a cap of 3", {TEXT("Bleeding"), TEXT("Warm"), TEXT("Chilled"), TEXT("Fed")}, 3, Names({TEXT("Warm"), TEXT("Fed"), TEXT("Bleeding")})},
		{"no cap reached", {TEXT("Bleeding"), TEXT("Warm"), TEXT("Chilled"), TEXT("Fed")}, 10, Names({TEXT("Warm"), TEXT("Fed"), TEXT("Bleeding"), TEXT("Chilled")})},
		{"a cap of 0 shows one, the first buff", {TEXT("Bleeding"), TEXT("Warm"), TEXT("Fed")}, 0, Names({TEXT("Warm")})},
		{"a negative cap shows one", {TEXT("Chilled"), TEXT("Bleeding")}, -4, Names({TEXT("Chilled")})},
		{"an effect hidden from the HUD is neither shown nor counted", {TEXT("Hidden"), TEXT("Bleeding"), TEXT("Warm")}, 2, Names({TEXT("Warm"), TEXT("Bleeding")})},
		{"nothing running", {}, 10, TArray<FName>()},
	};
	for (const FCase& Case : Cases)
	{
		// Needs is shared by the cases, so what the previous one started must go first. The new
		// row made per case begins with an empty pool.
		Needs->RemoveAllStatusEffects(false);
		for (const TCHAR* Id : Case.Active)
		{
			ASSERT_TRUE(Needs->AddStatusEffect(Id, 30.0f, 1)) << Case.Name;
		}
		UPellmoorNeedsEffectRowWidget* const Row = MakeRow();
		Row->MaxEffects = Case.MaxEffects;
		FRowAccess::Tick(*Row, 0.016f);
		// SetNeedsComponent was not called: the row found the component through the player it was
		// created for.
		EXPECT_EQ(Row->GetNeedsComponent(), Needs) << Case.Name;
		EXPECT_EQ(FRowAccess::ShownEffectIds(*Row), Case.Expected) << Case.Name;
		EXPECT_EQ(Shown(*Row), Case.Expected) << Case.Name;
	}
}

TEST_F(FEffectRowTest, ThePoolOnlyGrowsAndSparesAreUnboundAndCollapsed)
{
	AddEffects({TEXT("Warm"), TEXT("Fed"), TEXT("Bleeding")});
	UPellmoorNeedsEffectRowWidget* const Row = MakeRow();
	Row->SetNeedsComponent(Needs);
	FRowAccess::Tick(*Row, 0.016f);
	// A copy of the pointers, so it still names the first three widgets after the row has changed
	// its pool.
	const TArray<UPellmoorNeedsEffectWidget*> Pool = FRowAccess::EffectWidgets(*Row);
	ASSERT_EQ(Pool.Num(), 3);
	EXPECT_EQ(Row->EffectList->GetChildrenCount(), 3);

	Needs->RemoveStatusEffect(TEXT("Warm"));
	FRowAccess::Tick(*Row, 0.016f);
	ASSERT_EQ(FRowAccess::EffectWidgets(*Row).Num(), 3);
	EXPECT_EQ(Shown(*Row), Names({TEXT("Fed"), TEXT("Bleeding")}));
	// Widgets switch effects in display order; the spare is unbound.
	EXPECT_EQ(Pool[0]->GetEffectId(), FName("Fed"));
	EXPECT_EQ(Pool[2]->GetEffectId(), NAME_None);
	EXPECT_EQ(Pool[2]->GetNeedsComponent(), nullptr);
	EXPECT_EQ(Pool[2]->GetVisibility(), ESlateVisibility::Collapsed);
	EXPECT_EQ(Pool[0]->GetVisibility(), ESlateVisibility::HitTestInvisible);

	AddEffects({TEXT("Warm"), TEXT("Chilled")});
	FRowAccess::Tick(*Row, 0.016f);
	// Four effects for three widgets: the spare is used again and one widget is added. Warm was
	// started anew, so it now follows Fed.
	EXPECT_EQ(FRowAccess::EffectWidgets(*Row).Num(), 4);
	EXPECT_EQ(FRowAccess::EffectWidgets(*Row)[0], Pool[0]);
	EXPECT_EQ(Shown(*Row), Names({TEXT("Fed"), TEXT("Warm"), TEXT("Bleeding"), TEXT("Chilled")}));
}

TEST_F(FEffectRowTest, RebuildsOnlyWhenTheEffectRevisionChanges)
{
	AddEffects({TEXT("Warm")});
	UPellmoorNeedsEffectRowWidget* const Row = MakeRow();
	FRowAccess::Tick(*Row, 0.016f);
	EXPECT_EQ(Shown(*Row), Names({TEXT("Warm")}));
	// A change the revision does not report is not seen.
	FPellmoorNeedsComponentTestAccess::MutableActiveEffects(*Needs)[0].Id = TEXT("Fed");
	FRowAccess::Tick(*Row, 0.016f);
	EXPECT_EQ(FRowAccess::ShownEffectIds(*Row), Names({TEXT("Warm")}));
	AddEffects({TEXT("Bleeding")});
	FRowAccess::Tick(*Row, 0.016f);
	// The new effect changes the revision, and the rebuild reads the whole active list again, so
	// the earlier switch to Fed appears as well.
	EXPECT_EQ(FRowAccess::ShownEffectIds(*Row), Names({TEXT("Fed"), TEXT("Bleeding")}));
}

TEST_F(FEffectRowTest, WithoutAComponentEveryWidgetIsCollapsed)
{
	AddEffects({TEXT("Warm"), TEXT("Bleeding")});
	UPellmoorNeedsEffectRowWidget* const Row = MakeRow();
	FRowAccess::Tick(*Row, 0.016f);
	ASSERT_EQ(Shown(*Row).Num(), 2);

	// A row made by no player finds nothing.
	UPellmoorNeedsEffectRowWidget* const Lonely = NewObject<UPellmoorNeedsEffectRowWidget>();
	// CreateWidget would do this; after NewObject it has to be called by hand before the Slate
	// tree is built.
	Lonely->Initialize();
	Lonely->TakeWidget();
	FRowAccess::Tick(*Lonely, 0.016f);
	EXPECT_EQ(FRowAccess::EffectWidgets(*Lonely).Num(), 0);

	// The pawn's component goes: the row looks again, finds none and collapses its widgets.
	Row->AddToRoot();
	Needs->DestroyComponent();
	// Rooted just above, the row and the widgets it refers to survive this. Lonely is not rooted
	// and must not be used from here on.
	CollectGarbage();
	Row->RemoveFromRoot();
	FRowAccess::Tick(*Row, 0.016f);
	EXPECT_EQ(Row->GetNeedsComponent(), nullptr);
	EXPECT_EQ(FRowAccess::EffectWidgets(*Row).Num(), 2);
	EXPECT_EQ(Shown(*Row).Num(), 0);
	for (const UPellmoorNeedsEffectWidget* Widget : FRowAccess::EffectWidgets(*Row))
	{
		EXPECT_EQ(Widget->GetEffectId(), NAME_None);
	}
}

TEST_F(FEffectRowTest, AnotherComponentForcesARebuild)
{
	AddEffects({TEXT("Warm")});
	UPellmoorNeedsEffectRowWidget* const Row = MakeRow();
	FRowAccess::Tick(*Row, 0.016f);
	UPellmoorNeedsComponent* const Other = NewObject<UPellmoorNeedsComponent>(World.GetPlayerController());
	// Other needs the same effect definitions, or it would not know Bleeding.
	Other->StatusEffects = Needs->StatusEffects;
	Other->RegisterComponent();
	ASSERT_TRUE(Other->AddStatusEffect(TEXT("Bleeding"), 30.0f, 1));
	// Even when the revision numbers happen to agree.
	ASSERT_EQ(Other->GetEffectsRevision(), Needs->GetEffectsRevision());
	// One added effect on both sides gives equal revisions, so a row that compared the number
	// alone would go on showing Warm.
	Row->SetNeedsComponent(Other);
	FRowAccess::Tick(*Row, 0.016f);
	EXPECT_EQ(Shown(*Row), Names({TEXT("Bleeding")}));
	EXPECT_EQ(FRowAccess::EffectWidgets(*Row)[0]->GetNeedsComponent(), Other);
}

TEST_F(FEffectRowTest, SlotsAreSpacedAndBottomAligned)
{
	AddEffects({TEXT("Warm"), TEXT("Fed")});
	UPellmoorNeedsEffectRowWidget* const Row = MakeRow();
	Row->Spacing = 9.0f;
	FRowAccess::Tick(*Row, 0.016f);
	for (const UPellmoorNeedsEffectWidget* Widget : FRowAccess::EffectWidgets(*Row))
	{
		const UHorizontalBoxSlot* const Slot = Cast<UHorizontalBoxSlot>(Widget->Slot);
		ASSERT_NE(Slot, nullptr);
		// The gap sits on the right of every slot, the last one included.
		EXPECT_EQ(Slot->Padding, FMargin(0.0f, 0.0f, 9.0f, 0.0f));
		EXPECT_EQ(Slot->VerticalAlignment, VAlign_Bottom);
	}
}

TEST_F(FEffectRowTest, AThemeReachesEveryEffectWidgetMadeBeforeOrAfter)
{
	AddEffects({TEXT("Warm")});
	UPellmoorNeedsEffectRowWidget* const Row = MakeRow();
	FRowAccess::Tick(*Row, 0.016f);
	FPellmoorNeedsTheme Theme;
	Theme.BuffColor = FLinearColor(0.1f, 0.2f, 0.9f, 1.0f);
	Row->SetTheme(Theme);
	// Warm's widget exists when the theme is set; Fed's is made later and has to receive it from
	// the row. Both are buffs, so both frames show BuffColor.
	AddEffects({TEXT("Fed")});
	FRowAccess::Tick(*Row, 0.016f);
	ASSERT_EQ(FRowAccess::EffectWidgets(*Row).Num(), 2);
	for (const UPellmoorNeedsEffectWidget* Widget : FRowAccess::EffectWidgets(*Row))
	{
		EXPECT_TRUE(Widget->bOverrideTheme);
		EXPECT_EQ(Widget->Frame->FrameColor, Theme.BuffColor);
	}
}

TEST_F(FEffectRowTest, AnEffectWidgetClassThatIsSetIsTheOneMade)
{
	AddEffects({TEXT("Warm")});
	UPellmoorNeedsEffectRowWidget* const Row = MakeRow();
	Row->EffectWidgetClass = UPellmoorNeedsEffectWidget::StaticClass();
	FRowAccess::Tick(*Row, 0.016f);
	ASSERT_EQ(FRowAccess::EffectWidgets(*Row).Num(), 1);
	EXPECT_EQ(FRowAccess::EffectWidgets(*Row)[0]->GetOwningPlayer(), World.GetPlayerController());
}

TEST_F(FEffectRowTest, FramesAndTickingAllocateNothingAfterTheFirst)
{
	if (!PellmoorAllocations::IsCounting())
	{
		GTEST_SKIP() << "allocations are not counted in this build";
	}
	AddEffects({TEXT("Warm"), TEXT("Fed"), TEXT("Bleeding")});
	Running(TEXT("Fed"))->Stacks = 3;
	// About to run out: it blinks every frame.
	Running(TEXT("Warm"))->ExpireTime = Needs->GetClock() + 3.0f;
	UPellmoorNeedsEffectRowWidget* const Row = MakeRow();
	const TSharedRef<SWidget> Slate = Row->TakeWidget();
	// The first frames settle: the row makes its effect widgets, they tick and write their texts, the texts are measured.
	FSlateWindowElementList Elements;
	// Tick is not called by hand here: painting the root ticks the row, which is how the pool gets
	// filled.
	for (int32 Frame = 0; Frame < 3; ++Frame)
	{
		Elements.ResetElementList();
		PaintRoot(Slate, Elements);
	}
	ASSERT_EQ(Shown(*Row).Num(), 3);

	// Read after the check above, since Shown builds an array and its allocation would be counted.
	const uint64_t Before = PellmoorAllocations::Count();
	for (int32 Frame = 0; Frame < 30; ++Frame)
	{
		Elements.ResetElementList();
		PaintRoot(Slate, Elements);
	}
	EXPECT_EQ(PellmoorAllocations::Count(), Before);
	// More elements than three rounded boxes of nine patches, so an unchanged allocation count is
	// not due to an empty list.
	EXPECT_GT(Elements.Num(), 3 * 9);
	EXPECT_EQ(FRowAccess::EffectWidgets(*Row)[0]->GetEffectId(), FName("Warm"));
	// An opacity below 0.9 shows that the blink ran during the counted frames.
	EXPECT_LT(FRowAccess::EffectWidgets(*Row)[0]->GetRenderOpacity(), 0.9f);
}
