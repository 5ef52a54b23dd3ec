#pragma once

#include "CoreMinimal.h"
#include "HostScriptedTour.h"

class FHostDemoSession;

/**
 * Reads the guided tour as the player sees it: the objective card on the local player's screen (the demo's
 * tutorial widget, found by its class name) and the title it shows. A title that ends in the check mark is an
 * objective ticked off; Update notes each one once, in order, with the game time at which it showed.
 */
class HOSTPLAY_API FHostTourCards final : public IHostTourProgress
{
public:
	explicit FHostTourCards(const FHostDemoSession& InSession) : Session(InSession) {}

	struct FTicked
	{
		FString Title;
		float GameTime = 0.f;
	};

	// Looks at the card once; true when it has ticked off an objective since the last look.
	bool Update();

	virtual int32 GetObjectivesDone() const override { return Ticked.Num(); }
	const TArray<FTicked>& GetTicked() const { return Ticked; }
	// The title on the card now; empty when no card is on screen.
	const FString& GetShownTitle() const { return ShownTitle; }

private:
	const FHostDemoSession& Session;
	TArray<FTicked> Ticked;
	FString ShownTitle;
};
