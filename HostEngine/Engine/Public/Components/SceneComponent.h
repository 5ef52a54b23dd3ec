/*
 * Places components in a tree and gives their positions in two frames. A component stores
 * location, rotation and scale relative to its parent, plus a cached world transform; the inline
 * relative getters read the stored fields and the inline world getters read the cache, without
 * walking up the parents. After a relative value changes, the cache is stale until
 * UpdateComponentToWorld has run. The parent pointer and child list hold the tree in both
 * directions, so an update can travel down to whatever is attached below.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "SceneComponent.generated.h"

// A component with a transform that can be attached to another scene component.
UCLASS(BlueprintType)
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Velocity reported by GetComponentVelocity; movement code sets it.
	FVector ComponentVelocity = FVector::ZeroVector;

	// Hidden in game worlds whatever the visibility says.
	bool bHiddenInGame = false;

	virtual void OnRegister() override;

	// Attaches before registration (in a constructor) without touching transforms.
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);
	USceneComponent* GetAttachParent() const { return AttachParent; }
	// Returns the live array, not a copy. Attaching or detaching children while looping over it
	// can change it under the loop, so copy it first in that case.
	const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
	void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;
	bool IsAttachedTo(const USceneComponent* Component) const;
	FName GetAttachSocketName() const { return AttachSocketName; }

	FVector GetRelativeLocation() const { return RelativeLocation; }
	FRotator GetRelativeRotation() const { return RelativeRotation; }
	FVector GetRelativeScale3D() const { return RelativeScale3D; }
	FTransform GetRelativeTransform() const;
	void SetRelativeLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeScale3D(FVector NewScale3D);
	void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);

	// A reference to the cache, so its contents change when the component moves; copy it to
	// remember an earlier transform.
	const FTransform& GetComponentTransform() const { return ComponentToWorld; }
	FVector GetComponentLocation() const { return ComponentToWorld.GetLocation(); }
	// The angles are derived from the cached quaternion, so a yaw set as 270 can read back as -90,
	// the same orientation.
	FRotator GetComponentRotation() const { return ComponentToWorld.Rotator(); }
	FQuat GetComponentQuat() const { return ComponentToWorld.GetRotation(); }
	FVector GetComponentScale() const { return ComponentToWorld.GetScale3D(); }
	FVector GetForwardVector() const;
	FVector GetRightVector() const;
	FVector GetUpVector() const;
	virtual FVector GetComponentVelocity() const { return ComponentVelocity; }

	void SetWorldLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldScale3D(FVector NewScale);
	void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void AddWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);

	// Recomputes the world transform of this component and of everything attached below it.
	void UpdateComponentToWorld();

	// The visibility flag, and visibility as a game world sees it (hidden in game counts there).
	bool GetVisibleFlag() const { return bVisible; }
	virtual bool IsVisible() const;
	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
	// Looks at this component's own flag and passes on its opposite. With propagation a visible
	// parent and its hidden child are therefore both asked to hide; they do not swap states.
	void ToggleVisibility(bool bPropagateToChildren = false) { SetVisibility(!bVisible, bPropagateToChildren); }
	void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);

protected:
	// Called after the world transform changed; primitives refresh their overlaps.
	virtual void OnUpdateTransform();
	virtual void OnVisibilityChanged() {}
	virtual void OnHiddenInGameChanged() {}

private:
	// Takes the three parts together, so a caller that changes one must pass the current values of
	// the other two.
	void SetRelativeTransformInternal(const FVector& NewLocation, const FRotator& NewRotation, const FVector& NewScale);
	FTransform GetParentTransform() const;
	void DetachFromParentList();

	UPROPERTY()
	USceneComponent* AttachParent = nullptr;

	// The downward side of the tree, with AttachParent as the upward side. A detach has to clear
	// both, or a walk down would still reach a component that no longer names this one as its
	// parent.
	UPROPERTY()
	TArray<USceneComponent*> AttachChildren;

	FName AttachSocketName;
	FVector RelativeLocation = FVector::ZeroVector;
	FRotator RelativeRotation = FRotator::ZeroRotator;
	// Starts at one because scales multiply down the tree; zero would collapse whatever is
	// attached below.
	FVector RelativeScale3D = FVector(1.f, 1.f, 1.f);
	FTransform ComponentToWorld = FTransform::Identity;
	bool bVisible = true;
};
