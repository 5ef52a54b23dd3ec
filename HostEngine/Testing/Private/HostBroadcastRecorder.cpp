/*
 * Records delegate broadcasts so that a test can check what fired, in which order and with which
 * arguments. Each handler builds a call tagged with its own name, sorts the arguments by kind into
 * objects, names and numbers, and passes it to Record, which numbers and stores it and then tells
 * the optional OnRecord callback. Within each kind the arguments keep the order of the handler's
 * parameters.
 */
#include "HostTesting/HostBroadcastRecorder.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"
#include "GameFramework/DamageType.h"

UHostBroadcastRecorder::UHostBroadcastRecorder(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
}

// Walks all recorded calls and compares names, so Handler must be the method's name as its handler
// writes it, such as OnActorPair; an unknown name gives 0.
int32 UHostBroadcastRecorder::Count(FName Handler) const
{
	int32 Result = 0;
	for (const FHostRecordedCall& Call : Calls)
	{
		Result += Call.Handler == Handler ? 1 : 0;
	}
	return Result;
}

void UHostBroadcastRecorder::Record(FHostRecordedCall&& Call)
{
	// Taken before the call is added, so the number equals the call's index in Calls: the first is
	// 0.
	Call.Sequence = Calls.Num();
	Calls.Add(MoveTemp(Call));
	if (OnRecord)
	{
		// Runs after the call is stored, so a Count made from the callback already includes it.
		OnRecord(Calls.Last());
	}
}

void UHostBroadcastRecorder::OnNoParams()
{
	FHostRecordedCall Call;
	Call.Handler = TEXT("OnNoParams");
	Record(MoveTemp(Call));
}

void UHostBroadcastRecorder::OnActor(AActor* Actor)
{
	FHostRecordedCall Call;
	Call.Handler = TEXT("OnActor");
	Call.Objects.Add(Actor);
	Record(MoveTemp(Call));
}

void UHostBroadcastRecorder::OnActorPair(AActor* First, AActor* Second)
{
	FHostRecordedCall Call;
	Call.Handler = TEXT("OnActorPair");
	Call.Objects.Add(First);
	Call.Objects.Add(Second);
	Record(MoveTemp(Call));
}

void UHostBroadcastRecorder::OnName(FName Name)
{
	FHostRecordedCall Call;
	Call.Handler = TEXT("OnName");
	Call.Names.Add(Name);
	Record(MoveTemp(Call));
}

void UHostBroadcastRecorder::OnNameInt(FName Name, int32 Value)
{
	FHostRecordedCall Call;
	Call.Handler = TEXT("OnNameInt");
	Call.Names.Add(Name);
	// Integers share the float list, which is exact up to 16777216 in size; larger values may come
	// back rounded.
	Call.Numbers.Add(static_cast<float>(Value));
	Record(MoveTemp(Call));
}

void UHostBroadcastRecorder::OnNameFloatFloat(FName Name, float First, float Second)
{
	FHostRecordedCall Call;
	Call.Handler = TEXT("OnNameFloatFloat");
	Call.Names.Add(Name);
	Call.Numbers.Add(First);
	Call.Numbers.Add(Second);
	Record(MoveTemp(Call));
}

void UHostBroadcastRecorder::OnBool(bool bValue)
{
	FHostRecordedCall Call;
	Call.Handler = TEXT("OnBool");
	// Flags are recorded as 1 or 0 among the numbers.
	Call.Numbers.Add(bValue ? 1.f : 0.f);
	Record(MoveTemp(Call));
}

void UHostBroadcastRecorder::OnFloat(float Value)
{
	FHostRecordedCall Call;
	Call.Handler = TEXT("OnFloat");
	Call.Numbers.Add(Value);
	Record(MoveTemp(Call));
}

void UHostBroadcastRecorder::OnFloatActor(float Value, AActor* Actor)
{
	FHostRecordedCall Call;
	Call.Handler = TEXT("OnFloatActor");
	Call.Numbers.Add(Value);
	Call.Objects.Add(Actor);
	Record(MoveTemp(Call));
}

void UHostBroadcastRecorder::OnTakeAnyDamage(AActor* DamagedActor, float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser)
{
	FHostRecordedCall Call;
	Call.Handler = TEXT("OnTakeAnyDamage");
	Call.Objects.Add(DamagedActor);
	// The cast only lets the pointer go into the object list; nothing here changes the damage
	// type.
	Call.Objects.Add(const_cast<UDamageType*>(DamageType));
	Call.Objects.Add(InstigatedBy);
	Call.Objects.Add(DamageCauser);
	// Damage is the second parameter but the only number, so it is Numbers[0], while the causer is
	// the fourth object.
	Call.Numbers.Add(Damage);
	Record(MoveTemp(Call));
}

// The sweep result is not recorded; of the sweep, only the bFromSweep flag is kept, as the second
// number after the body index.
void UHostBroadcastRecorder::OnComponentBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
	(void)SweepResult;
	FHostRecordedCall Call;
	Call.Handler = TEXT("OnComponentBeginOverlap");
	Call.Objects.Add(OverlappedComponent);
	Call.Objects.Add(OtherActor);
	Call.Objects.Add(OtherComp);
	Call.Numbers.Add(static_cast<float>(OtherBodyIndex));
	Call.Numbers.Add(bFromSweep ? 1.f : 0.f);
	Record(MoveTemp(Call));
}

void UHostBroadcastRecorder::OnComponentEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex)
{
	FHostRecordedCall Call;
	Call.Handler = TEXT("OnComponentEndOverlap");
	Call.Objects.Add(OverlappedComponent);
	Call.Objects.Add(OtherActor);
	Call.Objects.Add(OtherComp);
	Call.Numbers.Add(static_cast<float>(OtherBodyIndex));
	Record(MoveTemp(Call));
}

void UHostBroadcastRecorder::OnMovementModeChanged(ACharacter* Character, EMovementMode PrevMovementMode, uint8 PreviousCustomMode)
{
	FHostRecordedCall Call;
	Call.Handler = TEXT("OnMovementModeChanged");
	Call.Objects.Add(Character);
	// The previous mode comes first and the custom mode second, both as plain numbers; the mode
	// being entered is not an argument and has to be read from the character.
	Call.Numbers.Add(static_cast<float>(PrevMovementMode));
	Call.Numbers.Add(static_cast<float>(PreviousCustomMode));
	Record(MoveTemp(Call));
}
