#pragma once

#include "CoreMinimal.h"
#include "Camera/CameraTypes.h"
#include "Components/SceneComponent.h"
#include "CameraComponent.generated.h"

// A view point attached to an actor; a player controller whose view target is that actor looks through it.
UCLASS(Blueprintable, BlueprintType)
class ENGINE_API UCameraComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UCameraComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Horizontal field of view in degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float FieldOfView = 90.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float AspectRatio = 1.777778f;

	// When the owner is a pawn controlled by a local player, the camera turns with the control rotation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bUsePawnControlRotation = false;

	UFUNCTION(BlueprintCallable)
	virtual void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }

	UFUNCTION(BlueprintCallable)
	void SetAspectRatio(float InAspectRatio) { AspectRatio = InAspectRatio; }

	// The camera's view now; with bUsePawnControlRotation it first turns to the pawn's view rotation.
	virtual void GetCameraView(float DeltaTime, FMinimalViewInfo& DesiredView);
};
