#include "Example/PellmoorNeedsExampleCharacter.h"

#include "CollisionQueryParams.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "HAL/UnrealMemory.h"
#include "UObject/UnrealType.h"

namespace
{
constexpr float InteractRange = 350.f;
// Targets farther than 600 units from the character are refused; exactly 600 passes.
constexpr float MaxInteractDistanceSquared = 600.f * 600.f;

const FName& InteractFunctionName()
{
	static const FName Name(TEXT("PellmoorInteract"));
	return Name;
}

/**
 * The parameter "Interactor" of the interaction function, when it is an object reference that can hold Interactor;
 * null otherwise, so that nothing of the wrong type is ever written into the parameters.
 */
FObjectPropertyBase* FindInteractorParameter(const UFunction& Function, const UObject& Interactor)
{
	const FName InteractorName(TEXT("Interactor"), FNAME_Find);
	if (InteractorName.IsNone())
	{
		return nullptr;
	}
	for (TFieldIterator<FObjectPropertyBase> It(&Function); It; ++It)
	{
		FObjectPropertyBase* Property = *It;
		if (Property->GetFName() != InteractorName || !Property->HasAnyPropertyFlags(CPF_Parm) || Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			continue;
		}
		return Property->PropertyClass != nullptr && Interactor.IsA(Property->PropertyClass) ? Property : nullptr;
	}
	return nullptr;
}
} // namespace

void APellmoorNeedsExampleCharacter::Interact()
{
	const AController* OwnController = GetController();
	UWorld* World = GetWorld();
	if (OwnController == nullptr || World == nullptr)
	{
		return;
	}
	FVector ViewLocation;
	FRotator ViewRotation;
	OwnController->GetPlayerViewPoint(ViewLocation, ViewRotation);

	static const FName TraceTag(TEXT("PellmoorNeedsInteract"));
	const FCollisionQueryParams Params(TraceTag, false, this);
	FHitResult Hit;
	const FVector TraceEnd = ViewLocation + ViewRotation.Vector() * InteractRange;
	if (!World->LineTraceSingleByChannel(Hit, ViewLocation, TraceEnd, ECC_Visibility, Params))
	{
		return;
	}
	AActor* HitActor = Hit.GetActor();
	if (!IsValid(HitActor))
	{
		return;
	}
	for (UActorComponent* Component : HitActor->GetComponents())
	{
		if (Component == nullptr || Component->FindFunction(InteractFunctionName()) == nullptr)
		{
			continue;
		}
		if (HasAuthority())
		{
			ServerInteract_Implementation(Component);
		}
		else
		{
			ServerInteract(Component);
		}
		return;
	}
}

void APellmoorNeedsExampleCharacter::ServerInteract_Implementation(UActorComponent* Target)
{
	UFunction* Function = Target != nullptr ? Target->FindFunction(InteractFunctionName()) : nullptr;
	const AActor* TargetOwner = Target != nullptr ? Target->GetOwner() : nullptr;
	if (Function == nullptr || TargetOwner == nullptr)
	{
		return;
	}
	// Written so that a distance that is not a number is refused as well.
	if (!(FVector::DistSquared(GetActorLocation(), TargetOwner->GetActorLocation()) <= MaxInteractDistanceSquared))
	{
		return;
	}
	FObjectPropertyBase* InteractorParameter = FindInteractorParameter(*Function, *this);
	if (InteractorParameter == nullptr)
	{
		return;
	}
	// Only the parameters are made and destroyed: the function's structure may be larger than its parameter block.
	const SIZE_T BlockSize = FMath::Max<SIZE_T>(Function->ParmsSize, 1);
	uint8* Parms = static_cast<uint8*>(FMemory::Malloc(BlockSize, Function->GetMinAlignment()));
	FMemory::Memzero(Parms, BlockSize);
	for (TFieldIterator<FProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
	{
		It->InitializeValue_InContainer(Parms);
	}
	InteractorParameter->SetObjectPropertyValue_InContainer(Parms, this);
	Target->ProcessEvent(Function, Parms);
	for (TFieldIterator<FProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
	{
		It->DestroyValue_InContainer(Parms);
	}
	FMemory::Free(Parms);
}
