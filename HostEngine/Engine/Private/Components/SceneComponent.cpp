/*
 * Keeps a tree of components in which each one's cached world transform is built from its own
 * relative location, rotation and scale and its parent's world transform. The relative values are
 * the source: the world setters convert through the parent and, like the relative setters, end in
 * SetRelativeTransformInternal, which stores the values and has UpdateComponentToWorld refresh
 * this component and then everything below it. AttachParent and the parent's AttachChildren hold
 * the same link from both ends, so attaching and detaching must change both. Visibility flags
 * belong to each component and reach descendants only on request.
 */
#include "Components/SceneComponent.h"

#include "Collision/HostCollision.h"
#include "Engine/World.h"

const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
// Scale keeps its world size here. Under a parent scaled by 2, a component of world scale 1 gets
// relative scale 0.5; the variant that includes scale sets the relative scale to 1, which makes
// the world scale 2.
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, false);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);
const FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative, true);
const FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld, true);

namespace
{
	// The transform that, composed with Parent, gives World.
	FTransform MakeRelativeTransform(const FTransform& World, const FTransform& Parent)
	{
		const FVector ParentScale = Parent.GetScale3D();
		const FVector WorldScale = World.GetScale3D();
		// A parent axis scaled to almost zero cannot be inverted, so the relative scale on that
		// axis becomes 0 rather than infinite. Otherwise a world scale of 3 under a parent scale
		// of 2 gives 1.5.
		const auto SafeDivide = [](float Value, float Divisor) { return FMath::Abs(Divisor) > SMALL_NUMBER ? Value / Divisor : 0.f; };
		const FVector Scale(SafeDivide(WorldScale.X, ParentScale.X), SafeDivide(WorldScale.Y, ParentScale.Y), SafeDivide(WorldScale.Z, ParentScale.Z));
		// The parent's rotation is applied after the relative one, so its inverse stands on the
		// left. The location passes through the parent's full inverse, scale included: world X 10
		// under an unrotated parent at X 4 with scale 2 gives relative X 3.
		return FTransform(Parent.GetRotation().Inverse() * World.GetRotation(), Parent.InverseTransformPosition(World.GetLocation()), Scale);
	}
}

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

// SetupAttachment links components without touching ComponentToWorld, so registration is where
// such a link first takes effect on the world transform.
void USceneComponent::OnRegister()
{
	Super::OnRegister();
	UpdateComponentToWorld();
}

// Changes the link only: the relative values stay, and ComponentToWorld keeps its old value until
// the next update. A null parent leaves the component unattached.
void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	// A component must not end up below itself, since UpdateComponentToWorld and IsAttachedTo
	// would then follow the loop without end.
	if (InParent == this || (InParent != nullptr && InParent->IsAttachedTo(this)))
	{
		return;
	}
	// Must run while AttachParent still names the old parent, or that parent would go on listing
	// and updating this component.
	DetachFromParentList();
	AttachParent = InParent;
	AttachSocketName = InSocketName;
	if (AttachParent != nullptr)
	{
		AttachParent->AttachChildren.AddUnique(this);
	}
}

// Each rule settles its own part of the transform. With an unrotated, unscaled parent at X 4 and
// an unattached component at X 10, KeepWorld stores relative X 6 and stays at 10, KeepRelative
// stores 10 and lands at 14, and SnapToTarget stores 0 and lands at 4.
bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	// SetupAttachment refuses the same cases but returns nothing, so they are tested here first to
	// report false with nothing changed.
	if (Parent == nullptr || Parent == this || Parent->IsAttachedTo(this))
	{
		return false;
	}
	const FTransform WorldTransform = ComponentToWorld;
	SetupAttachment(Parent, SocketName);
	const FTransform ParentTransform = Parent->GetComponentTransform();
	const FTransform KeptWorld = MakeRelativeTransform(WorldTransform, ParentTransform);

	FVector NewLocation = RelativeLocation;
	FRotator NewRotation = RelativeRotation;
	FVector NewScale = RelativeScale3D;
	switch (AttachmentRules.LocationRule)
	{
	case EAttachmentRule::KeepWorld: NewLocation = KeptWorld.GetLocation(); break;
	case EAttachmentRule::SnapToTarget: NewLocation = FVector::ZeroVector; break;
	case EAttachmentRule::KeepRelative: break;
	}
	switch (AttachmentRules.RotationRule)
	{
	case EAttachmentRule::KeepWorld: NewRotation = KeptWorld.Rotator(); break;
	case EAttachmentRule::SnapToTarget: NewRotation = FRotator::ZeroRotator; break;
	case EAttachmentRule::KeepRelative: break;
	}
	switch (AttachmentRules.ScaleRule)
	{
	case EAttachmentRule::KeepWorld: NewScale = KeptWorld.GetScale3D(); break;
	case EAttachmentRule::SnapToTarget: NewScale = FVector(1.f, 1.f, 1.f); break;
	case EAttachmentRule::KeepRelative: break;
	}
	// All three parts are set in one call, so the subtree is updated once and no half-converted
	// transform is seen.
	SetRelativeTransformInternal(NewLocation, NewRotation, NewScale);
	return true;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
	if (AttachParent == nullptr)
	{
		return;
	}
	const FTransform WorldTransform = ComponentToWorld;
	// The order matters: the parent's list is reached through AttachParent, which is cleared next.
	DetachFromParentList();
	AttachParent = nullptr;
	AttachSocketName = NAME_None;
	// Without a parent, relative and world values are the same, so KeepWorld copies the saved
	// world part directly. A part that is kept relative is reinterpreted instead: relative X 6
	// under a parent at X 4 stood at 10 and now stands at 6.
	FVector NewLocation = RelativeLocation;
	FRotator NewRotation = RelativeRotation;
	FVector NewScale = RelativeScale3D;
	if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
	{
		NewLocation = WorldTransform.GetLocation();
	}
	if (DetachmentRules.RotationRule == EDetachmentRule::KeepWorld)
	{
		NewRotation = WorldTransform.Rotator();
	}
	if (DetachmentRules.ScaleRule == EDetachmentRule::KeepWorld)
	{
		NewScale = WorldTransform.GetScale3D();
	}
	SetRelativeTransformInternal(NewLocation, NewRotation, NewScale);
}

// Clears only the parent's side of the link. AttachParent still points to the old parent
// afterwards, so the caller has to overwrite it.
void USceneComponent::DetachFromParentList()
{
	if (AttachParent != nullptr)
	{
		AttachParent->AttachChildren.Remove(this);
	}
}

// Replaces the contents of Children. Descendants come depth first, each child directly followed by
// its own subtree: children B and C, where B has child D, give B, D, C.
void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
	Children.Reset();
	for (USceneComponent* Child : AttachChildren)
	{
		if (Child == nullptr)
		{
			continue;
		}
		Children.Add(Child);
		if (bIncludeAllDescendants)
		{
			// The nested call resets the array it is given, so it needs one of its own; passing
			// Children would drop what was gathered so far.
			TArray<USceneComponent*> Descendants;
			Child->GetChildrenComponents(true, Descendants);
			Children.Append(Descendants);
		}
	}
}

// Walks up the ancestors starting at the parent, so a component does not count as attached to
// itself, and a null argument gives false.
bool USceneComponent::IsAttachedTo(const USceneComponent* Component) const
{
	for (const USceneComponent* Parent = AttachParent; Parent != nullptr; Parent = Parent->AttachParent)
	{
		if (Parent == Component)
		{
			return true;
		}
	}
	return false;
}

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D);
}

void USceneComponent::SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(NewLocation, RelativeRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(RelativeLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
}

// The component goes straight to the new place. A supplied hit result is reset to its default, so
// a caller that reuses one does not read an older hit.
void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	(void)bSweep;
	(void)Teleport;
	if (OutSweepHitResult != nullptr)
	{
		*OutSweepHitResult = FHitResult();
	}
	SetRelativeTransformInternal(NewLocation, NewRotation, RelativeScale3D);
}

void USceneComponent::SetRelativeScale3D(FVector NewScale3D)
{
	SetRelativeTransformInternal(RelativeLocation, RelativeRotation, NewScale3D);
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	(void)bSweep;
	(void)Teleport;
	if (OutSweepHitResult != nullptr)
	{
		*OutSweepHitResult = FHitResult();
	}
	SetRelativeTransformInternal(NewTransform.GetLocation(), NewTransform.Rotator(), NewTransform.GetScale3D());
}

// The setters in this file all come through here, and it is the only place here that writes the
// three relative fields. Equal values are not filtered out: setting the same transform again still
// updates the whole subtree.
void USceneComponent::SetRelativeTransformInternal(const FVector& NewLocation, const FRotator& NewRotation, const FVector& NewScale)
{
	RelativeLocation = NewLocation;
	RelativeRotation = NewRotation;
	RelativeScale3D = NewScale;
	UpdateComponentToWorld();
}

// Identity for a component without a parent lets UpdateComponentToWorld multiply without a special
// case.
FTransform USceneComponent::GetParentTransform() const
{
	return AttachParent != nullptr ? AttachParent->GetComponentTransform() : FTransform::Identity;
}

// Only the rotation is used, so scale, even a negative one, neither stretches nor flips the
// direction.
FVector USceneComponent::GetForwardVector() const
{
	return ComponentToWorld.GetRotation().RotateVector(FVector(1.f, 0.f, 0.f));
}

FVector USceneComponent::GetRightVector() const
{
	return ComponentToWorld.GetRotation().RotateVector(FVector(0.f, 1.f, 0.f));
}

FVector USceneComponent::GetUpVector() const
{
	return ComponentToWorld.GetRotation().RotateVector(FVector(0.f, 0.f, 1.f));
}

void USceneComponent::SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	const FVector NewRelative = AttachParent != nullptr ? GetParentTransform().InverseTransformPosition(NewLocation) : NewLocation;
	SetRelativeLocation(NewRelative, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Undoes the parent's rotation before the result is stored: with a parent at yaw 90, a wanted
	// world yaw of 120 becomes relative yaw 30.
	const FRotator NewRelative = AttachParent != nullptr ? (GetParentTransform().GetRotation().Inverse() * NewRotation.Quaternion()).Rotator() : NewRotation;
	SetRelativeRotation(NewRelative, bSweep, OutSweepHitResult, Teleport);
}

// Converts both parts against the same parent transform and applies them together; calling the two
// single setters would update the subtree twice.
void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (AttachParent == nullptr)
	{
		SetRelativeLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
		return;
	}
	const FTransform Parent = GetParentTransform();
	SetRelativeLocationAndRotation(Parent.InverseTransformPosition(NewLocation), (Parent.GetRotation().Inverse() * NewRotation.Quaternion()).Rotator(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldScale3D(FVector NewScale)
{
	if (AttachParent == nullptr)
	{
		SetRelativeScale3D(NewScale);
		return;
	}
	// Only the scale of the converted result is used, so the component's relative location and
	// rotation stay as they are.
	const FTransform World(GetComponentQuat(), GetComponentLocation(), NewScale);
	SetRelativeScale3D(MakeRelativeTransform(World, GetParentTransform()).GetScale3D());
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	const FTransform NewRelative = AttachParent != nullptr ? MakeRelativeTransform(NewTransform, GetParentTransform()) : NewTransform;
	SetRelativeTransform(NewRelative, bSweep, OutSweepHitResult, Teleport);
}

// The offset is along the world axes, whatever the rotation of the component or its parent.
void USceneComponent::AddWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetWorldLocation(GetComponentLocation() + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

// Reads the parent's cached transform, so the parent has to be up to date first; that is why the
// walk goes from the top down.
void USceneComponent::UpdateComponentToWorld()
{
	// The left operand applies first: the component's own transform, then the parent's.
	ComponentToWorld = GetRelativeTransform() * GetParentTransform();
	HostCollision::NoteShapeChanged();
	// An override sees this component's new world transform, while the children still hold their
	// old ones.
	OnUpdateTransform();
	// By index rather than over a copy, so that a moving hierarchy allocates nothing; a child that detaches while it
	// updates shortens the list under the loop, which then stays within it.
	for (int32 Index = 0; Index < AttachChildren.Num(); ++Index)
	{
		if (USceneComponent* Child = AttachChildren[Index])
		{
			Child->UpdateComponentToWorld();
		}
	}
}

void USceneComponent::OnUpdateTransform()
{
}

// The hidden flag counts only in a world that uses game hidden flags; elsewhere, or with no world,
// bVisible alone decides. The parent's flags are not consulted.
bool USceneComponent::IsVisible() const
{
	if (bHiddenInGame)
	{
		const UWorld* World = GetWorld();
		if (World != nullptr && World->UsesGameHiddenFlags())
		{
			return false;
		}
	}
	return bVisible;
}

// OnVisibilityChanged is called only on a real change, but propagation goes ahead even when this
// component already had the value, since its descendants may differ.
void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
	if (bNewVisibility != bVisible)
	{
		bVisible = bNewVisibility;
		OnVisibilityChanged();
	}
	if (!bPropagateToChildren)
	{
		return;
	}
	// The list already holds every level, so each descendant is set without further propagation.
	// Being a separate array, it is not disturbed if a change handler alters attachments.
	TArray<USceneComponent*> Descendants;
	GetChildrenComponents(true, Descendants);
	for (USceneComponent* Child : Descendants)
	{
		Child->SetVisibility(bNewVisibility, false);
	}
}

void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
	if (bNewHidden != bHiddenInGame)
	{
		bHiddenInGame = bNewHidden;
		OnHiddenInGameChanged();
	}
	if (!bPropagateToChildren)
	{
		return;
	}
	// As in SetVisibility, the descendants are flattened first and each compares against its own
	// flag, so unchanged ones get no callback.
	TArray<USceneComponent*> Descendants;
	GetChildrenComponents(true, Descendants);
	for (USceneComponent* Child : Descendants)
	{
		Child->SetHiddenInGame(bNewHidden, false);
	}
}
