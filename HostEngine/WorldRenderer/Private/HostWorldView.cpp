/*
 * Fills a view from a player controller, falling back to 90 degrees when there is no pawn or the
 * pawn has no camera; a null controller leaves OutView untouched.
 */
#include "HostWorldView.h"

#include "Camera/CameraComponent.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

bool FHostWorldView::FromPlayer(const APlayerController* Controller, FHostWorldView& OutView)
{
	if (Controller == nullptr)
	{
		return false;
	}
	Controller->GetPlayerViewPoint(OutView.Location, OutView.Rotation);
	const APawn* Pawn = Controller->GetPawn();
	const UCameraComponent* Camera = Pawn != nullptr ? Pawn->FindComponentByClass<UCameraComponent>() : nullptr;
	OutView.FieldOfView = Camera != nullptr ? Camera->FieldOfView : 90.f;
	OutView.ViewActor = Pawn;
	return true;
}
