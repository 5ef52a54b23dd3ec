/*
 * Ties the component to its owner's lifetime: the need list is built before play, and the
 * authority then hooks the owner's damage and movement-mode delegates. EndPlay takes down the HUD
 * and the hooks before the base class ends play. Weak pointers remember what was hooked, so the
 * hooks can move to another pawn or be removed after their target is gone.
 */
#include "PellmoorNeedsComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"

UPellmoorNeedsComponent::UPellmoorNeedsComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
	bWantsInitializeComponent = true;
	SetIsReplicatedByDefault(true);
}

void UPellmoorNeedsComponent::InitializeComponent()
{
	Super::InitializeComponent();
	BuildNeedList();
}

void UPellmoorNeedsComponent::BeginPlay()
{
	Super::BeginPlay();
	if (!bInitialized)
	{
		BuildNeedList();
	}
	bOnDedicatedServer = GetNetMode() == NM_DedicatedServer;
	const AActor* Owner = GetOwner();
	if (Owner && Owner->GetLocalRole() == ROLE_Authority)
	{
		BindOwnerEvents();
	}
	UpdateHUD();
}

void UPellmoorNeedsComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	RemoveHUD();
	HUDPlayerController.Reset();
	bOnDedicatedServer = false;
	UnbindOwnerEvents();
	RestoreMovementSpeed();
	Super::EndPlay(EndPlayReason);
}

// A component without an owner counts as its own authority; HandleTakeAnyDamage is stricter and
// ignores damage in that case.
bool UPellmoorNeedsComponent::HasNeedsAuthority() const
{
	const AActor* Owner = GetOwner();
	return !Owner || Owner->GetLocalRole() == ROLE_Authority;
}

bool UPellmoorNeedsComponent::PassesAuthorityGuard(const TCHAR* FunctionName)
{
	if (HasNeedsAuthority())
	{
		return true;
	}
	// The refused call is only recorded by name; the caller returns its neutral result, such as 0
	// or false.
	ServerOnlyCalls.Add(FName(FunctionName));
	return false;
}

void UPellmoorNeedsComponent::BindOwnerEvents()
{
	APawn* Pawn = GetOwnerPawn();
	const bool bOwnerPawn = Pawn && Pawn == CachedOwnerPawn;
	// Both conditions matter: a pawn other than the cached one, or hooks last set for something
	// else, goes through the comparisons below, which move a hook only when its target differs.
	if (bOwnerPawn && bBoundToOwnerPawn)
	{
		return;
	}
	AActor* Target = Pawn ? static_cast<AActor*>(Pawn) : GetOwner();
	if (Target != BoundOwner.Get())
	{
		if (AActor* Previous = BoundOwner.Get())
		{
			Previous->OnTakeAnyDamage.RemoveDynamic(this, &UPellmoorNeedsComponent::HandleTakeAnyDamage);
		}
		BoundOwner = Target;
		if (Target)
		{
			Target->OnTakeAnyDamage.AddUniqueDynamic(this, &UPellmoorNeedsComponent::HandleTakeAnyDamage);
		}
	}

	ACharacter* Character = GetOwnerCharacter();
	if (Character != BoundCharacter.Get())
	{
		if (ACharacter* Previous = BoundCharacter.Get())
		{
			Previous->MovementModeChangedDelegate.RemoveDynamic(this, &UPellmoorNeedsComponent::HandleMovementModeChanged);
		}
		BoundCharacter = Character;
		if (Character)
		{
			Character->MovementModeChangedDelegate.AddUniqueDynamic(this, &UPellmoorNeedsComponent::HandleMovementModeChanged);
		}
	}
	bBoundToOwnerPawn = bOwnerPawn;
}

void UPellmoorNeedsComponent::UnbindOwnerEvents()
{
	if (AActor* Owner = BoundOwner.Get())
	{
		Owner->OnTakeAnyDamage.RemoveDynamic(this, &UPellmoorNeedsComponent::HandleTakeAnyDamage);
	}
	if (ACharacter* Character = BoundCharacter.Get())
	{
		Character->MovementModeChangedDelegate.RemoveDynamic(this, &UPellmoorNeedsComponent::HandleMovementModeChanged);
	}
	// Clearing all three lets a later BindOwnerEvents start from nothing instead of taking its
	// early return.
	BoundOwner.Reset();
	BoundCharacter.Reset();
	bBoundToOwnerPawn = false;
}
