#include "PellmoorNeedsComponent.h"
#include "GameFramework/Actor.h"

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
	const AActor* Owner = GetOwner();
	if (Owner && Owner->GetLocalRole() == ROLE_Authority)
	{
		BindOwnerEvents();
	}
	// Creating the local player's HUD goes here, last.
}

void UPellmoorNeedsComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Taking the HUD widget off the screen goes here, first.
	HUDPlayerController.Reset();
	UnbindOwnerEvents();
	RestoreMovementSpeed();
	Super::EndPlay(EndPlayReason);
}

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
	ServerOnlyCalls.Add(FName(FunctionName));
	return false;
}
