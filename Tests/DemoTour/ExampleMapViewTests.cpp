#include <gtest/gtest.h>

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "HostDemoSession.h"
#include "HostFrame.h"
#include "HostWorldRenderer.h"
#include "Misc/Paths.h"

namespace
{
	constexpr int32 Width = 320;
	constexpr int32 Height = 180;

	AActor* FindActor(const UWorld* World, const TCHAR* Name)
	{
		for (AActor* Actor : World->GetActors())
		{
			if (Actor->GetName() == Name)
			{
				return Actor;
			}
		}
		return nullptr;
	}

	// Where an actor shows in the player's view: the pixels that change when it is hidden, counted per half.
	void CountWhereItShows(FHostDemoSession& Session, AActor& Actor, int32& OutLeft, int32& OutRight)
	{
		FHostWorldView View;
		ASSERT_TRUE(FHostWorldView::FromPlayer(Session.GetLocalController(), View));
		FHostFrame With(Width, Height);
		FHostFrame Without(Width, Height);
		FHostWorldRenderer Renderer;
		Renderer.Draw(*Session.GetLocalWorld(), View, With);
		Actor.SetActorHiddenInGame(true);
		Renderer.Draw(*Session.GetLocalWorld(), View, Without);
		Actor.SetActorHiddenInGame(false);
		OutLeft = 0;
		OutRight = 0;
		for (int32 Y = 0; Y < Height; ++Y)
		{
			for (int32 X = 0; X < Width; ++X)
			{
				if (With.GetPixel(X, Y) != Without.GetPixel(X, Y))
				{
					(X < Width / 2 ? OutLeft : OutRight) += 1;
				}
			}
		}
	}
}

// What the tour's texts promise, seen from the start: the frost hollow ahead on the left, the campfire (its light)
// ahead on the right, the food and drink straight ahead.
TEST(ExampleMapView, FromTheStartTheHollowIsAheadOnTheLeftAndTheFireOnTheRight)
{
	FPaths::SetHostProjectDir(TEXT(PELLMOOR_PROJECT_DIR));
	FHostDemoSession Session;
	FString Error;
	ASSERT_TRUE(Session.Start(FHostDemoSessionOptions(), Error)) << *Error;
	struct FCase
	{
		const TCHAR* Actor;
		bool bLeft;
	};
	const FCase Cases[] = {{TEXT("FrostHollow"), true}, {TEXT("Campfire"), false}, {TEXT("Toadstool"), true}, {TEXT("Bandage"), false}};
	for (const FCase& Case : Cases)
	{
		AActor* Actor = FindActor(Session.GetLocalWorld(), Case.Actor);
		ASSERT_NE(Actor, nullptr) << Case.Actor;
		int32 Left = 0;
		int32 Right = 0;
		CountWhereItShows(Session, *Actor, Left, Right);
		EXPECT_GT(Case.bLeft ? Left : Right, 0) << Case.Actor << " is in view";
		EXPECT_EQ(Case.bLeft ? Right : Left, 0) << Case.Actor << " is on its side";
	}
}
