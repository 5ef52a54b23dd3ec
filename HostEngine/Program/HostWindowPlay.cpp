#include "HostWindowPlay.h"

#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "HostFrame.h"
#include "HostSlateRenderer.h"
#include "HostTesting/HostTestWorld.h"
#include "HostWindow.h"
#include "Misc/CommandLine.h"
#include "Misc/Parse.h"
#include "Layout/PaintGeometry.h"
#include "Rendering/DrawElements.h"
#include "Styling/CoreStyle.h"

namespace
{
	const TCHAR* const GameModeClassPath = TEXT("/Script/PellmoorNeeds.PellmoorNeedsExampleGameMode");

	FHostTestWorldOptions PlayWorldOptions()
	{
		FHostTestWorldOptions Options;
		Options.MapName = FName(TEXT("HostWindow"));
		Options.bWithLocalPlayer = true;
		Options.GameModeClass = StaticLoadClass(AGameModeBase::StaticClass(), nullptr, GameModeClassPath);
		return Options;
	}

	// The example game mode's world with player 0, shown as a status frame: where the player stands and looks.
	class FHostWindowGame final : public IHostWindowGame
	{
	public:
		FHostWindowGame()
			: World(PlayWorldOptions())
		{
		}

		virtual APlayerController* GetInputController() const override
		{
			return World.GetPlayerController();
		}

		virtual void RunFrame(float DeltaSeconds, FHostFrame& Frame) override
		{
			World.Step(DeltaSeconds);
			Frame.Clear(FColor(38, 44, 52, 255));
			Elements.Reset();
			DrawStatus();
			Renderer.DrawElements(Elements, Frame);
		}

	private:
		void DrawLine(int32 Line, const FString& Text, const FSlateFontInfo& Font)
		{
			const FVector2D Position(32.0f, 32.0f + 28.0f * (float)Line);
			FSlateDrawElement::MakeText(Elements, 0, FPaintGeometry(FSlateRenderTransform(Position), FVector2D(0.0f, 0.0f)), Text, Font, ESlateDrawEffect::None, FLinearColor(0.95f, 0.95f, 0.92f, 1.0f));
		}

		void DrawStatus()
		{
			const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle("Regular", 14);
			DrawLine(0, FString(TEXT("Pellmoor host window")), FCoreStyle::GetDefaultFontStyle("Bold", 18));
			const APawn* Pawn = World.GetPlayerPawn();
			if (Pawn == nullptr)
			{
				DrawLine(1, FString(TEXT("No player pawn")), Font);
				return;
			}
			const FVector Location = Pawn->GetActorLocation();
			const FRotator View = World.GetPlayerController()->GetControlRotation();
			DrawLine(1, FString::Printf(TEXT("Player at X %.0f  Y %.0f  Z %.0f"), Location.X, Location.Y, Location.Z), Font);
			DrawLine(2, FString::Printf(TEXT("Looking at yaw %.0f  pitch %.0f"), View.Yaw, View.Pitch), Font);
		}

		FHostTestWorld World;
		FSlateWindowElementList Elements;
		FHostSlateRenderer Renderer;
	};
}

bool HostWindowRequested()
{
	return FParse::Param(FCommandLine::Get(), TEXT("Window"));
}

int32 HostPlayWindowed()
{
	FHostWindowOptions Options;
	FParse::Value(FCommandLine::Get(), TEXT("ResX="), Options.Width);
	FParse::Value(FCommandLine::Get(), TEXT("ResY="), Options.Height);
	FParse::Value(FCommandLine::Get(), TEXT("WindowSeconds="), Options.MaxSeconds);
	FHostWindowGame Game;
	return HostPlayInWindow(Game, Options);
}
