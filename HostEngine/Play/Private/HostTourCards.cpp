/*
 * Watches the tutorial card on the local player's screen and records titles that gain the check
 * mark. Update reads the title through property reflection, strips the mark and appends to Ticked,
 * whose size is the progress the tour waits on. It has to run often enough to catch a done title
 * while it shows.
 */
#include "HostTourCards.h"

#include "Blueprint/UserWidget.h"
#include "Components/TextBlock.h"
#include "Engine/World.h"
#include "HostDemoSession.h"
#include "UObject/UObjectIterator.h"
#include "UObject/UnrealType.h"

namespace
{
	const TCHAR* const TutorialWidgetClass = TEXT("PellmoorDemoTutorialWidget");
	const TCHAR* const TitleProperty = TEXT("TitleText");
	// A done title is the objective's title, three spaces and U+2713.
	const TCHAR* const DoneMark = TEXT("   \u2713");

	const UTextBlock* FindShownTitle(const UWorld* World)
	{
		for (TObjectIterator<UUserWidget> It; It; ++It)
		{
			const UUserWidget* Widget = *It;
			// The iterator is not limited to one world, so the world is compared too.
			if (Widget->GetClass()->GetName() != TutorialWidgetClass || Widget->GetWorld() != World || !Widget->IsInViewport())
			{
				continue;
			}
			const FObjectPropertyBase* Property = CastField<FObjectPropertyBase>(Widget->GetClass()->FindPropertyByName(TitleProperty));
			return Property != nullptr ? Cast<UTextBlock>(Property->GetObjectPropertyValue_InContainer(Widget)) : nullptr;
		}
		return nullptr;
	}
}

bool FHostTourCards::Update()
{
	const UWorld* World = Session.GetLocalWorld();
	const UTextBlock* Title = FindShownTitle(World);
	ShownTitle = Title != nullptr ? Title->GetText().ToString() : FString();
	const int32 MarkLength = FCString::Strlen(DoneMark);
	if (ShownTitle.Len() <= MarkLength || ShownTitle.Right(MarkLength) != DoneMark)
	{
		return false;
	}
	const FString Objective = ShownTitle.LeftChop(MarkLength);
	// A done card can stay up for many frames; comparing with the last entry keeps it from being
	// counted again.
	if (Ticked.Num() > 0 && Ticked.Last().Title == Objective)
	{
		return false;
	}
	Ticked.Add(FTicked{Objective, World != nullptr ? World->GetTimeSeconds() : 0.f});
	return true;
}
