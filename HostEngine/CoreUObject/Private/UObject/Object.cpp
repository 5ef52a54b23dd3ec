/*
 * Implements the identity and lifetime side of the base object: taking name, outer, class and
 * flags from an initializer, entering the object array and the name hash, and leaving both on
 * destruction. Name, path and outer queries climb the OuterPrivate chain, while pending-kill, root
 * and reachability state lives in the object's array item, found through InternalIndex. The hash
 * is keyed by outer and name, so renaming must go through FHostObjectSystem::Rehome. ProcessEvent
 * sends calls either to the RPC hook or to the function itself.
 */
#include "UObject/Object.h"

#include "ObjectSystem.h"
#include "UObject/Class.h"
#include "UObject/HostRPCHooks.h"
#include "UObject/Package.h"
#include "UObject/UObjectArray.h"

UObject::UObject()
{
	InitFromInitializer(FObjectInitializer::Get());
}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
{
	InitFromInitializer(ObjectInitializer);
}

void UObject::InitFromInitializer(const FObjectInitializer& Initializer)
{
	// The initializer must have been made for exactly this memory. A mismatch would give the
	// object another one's name, outer and class.
	check(Initializer.GetObj() == this);
	ClassPrivate = Initializer.GetClass();
	OuterPrivate = Initializer.GetOuter();
	NamePrivate = Initializer.GetName();
	ObjectFlags = Initializer.GetFlags();
	InternalIndex = GUObjectArray.AllocateIndex(this);
	// Comes last because AddToHash builds its key from the outer and name set above.
	FHostObjectSystem::Get().AddToHash(this);
}

UObject::~UObject()
{
	// Must run while OuterPrivate and NamePrivate still hold the values the object was hashed
	// under, since the key is rebuilt from them.
	FHostObjectSystem::Get().RemoveFromHash(this);
	GUObjectArray.FreeIndex(InternalIndex);
}

void UObject::PostInitProperties()
{
}

void UObject::PostLoad()
{
}

void UObject::BeginDestroy()
{
}

void UObject::FinishDestroy()
{
}

bool UObject::Modify(bool bAlwaysMarkDirty)
{
	(void)bAlwaysMarkDirty;
	return false;
}

bool UObject::Rename(const TCHAR* NewName, UObject* NewOuter, ERenameFlags Flags)
{
	// A null outer means "keep the current one", so this call cannot turn an object into a
	// top-level one. A null name asks for a generated unique name instead.
	UObject* TargetOuter = NewOuter ? NewOuter : OuterPrivate;
	FName TargetName = NewName ? FName(NewName) : MakeUniqueObjectName(TargetOuter, ClassPrivate);
	UObject* Existing = FHostObjectSystem::Get().FindInHash(TargetOuter, TargetName);
	// Finding the object itself is no conflict, so renaming to the current name and outer
	// succeeds.
	if (Existing && Existing != this)
	{
		return false;
	}
	// With REN_Test the answer is known once the conflict check has passed, and nothing is
	// changed.
	if ((Flags & REN_Test) != 0)
	{
		return true;
	}
	FHostObjectSystem::Get().Rehome(this, TargetOuter, TargetName);
	return true;
}

UWorld* UObject::GetWorld() const
{
	// This version only climbs the outers and ends in null. A world comes back only if some
	// outer's class answers differently. Default objects stop at once.
	if (HasAnyFlags(RF_ClassDefaultObject) || OuterPrivate == nullptr)
	{
		return nullptr;
	}
	return OuterPrivate->GetWorld();
}

void UObject::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	(void)OutLifetimeProps;
}

void UObject::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	(void)InThis;
	(void)Collector;
}

UFunction* UObject::FindFunction(FName InName) const
{
	return ClassPrivate ? ClassPrivate->FindFunctionByName(InName) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Result = FindFunction(InName);
	// Stops with the function and object name when the lookup fails, so callers can use the result
	// without a null test.
	checkf(Result, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	return Result;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	// A null Parms is accepted only for functions whose ParmsSize is 0; otherwise the call is
	// dropped silently.
	if (Function == nullptr || (Function->ParmsSize > 0 && Parms == nullptr))
	{
		return;
	}
	// The hook gets only FUNC_Net functions. When it returns true it has taken over the call and
	// the local Invoke is skipped; false falls through to it.
	if (Function->HasAnyFunctionFlags(FUNC_Net) && FHostRPCHooks::Route && FHostRPCHooks::Route(this, Function, Parms))
	{
		return;
	}
	Function->Invoke(this, Parms);
}

// Builds the path from the outside in by recursing into the outer first. StopOuter itself is left
// out of the result, so paths can be made relative to it.
FString UObject::GetPathName(const UObject* StopOuter) const
{
	if (this == StopOuter)
	{
		return FString(TEXT("None"));
	}
	FString Result;
	if (OuterPrivate && OuterPrivate != StopOuter)
	{
		Result = OuterPrivate->GetPathName(StopOuter);
		// ':' separates the first subobject level below a top-level asset, as in the engine.
		const bool bOuterIsPackage = OuterPrivate->IsA(UPackage::StaticClass());
		const UObject* OuterOuter = OuterPrivate->GetOuter();
		const bool bOuterOuterIsPackage = OuterOuter && OuterOuter->IsA(UPackage::StaticClass());
		// With package "/Game/Map", asset "Map" and objects "Level" and "Door" nested below, the
		// result is "/Game/Map.Map:Level.Door". Only Level has a non-package outer that sits
		// directly in a package, so only it gets the colon.
		Result += (!bOuterIsPackage && bOuterOuterIsPackage) ? TEXT(":") : TEXT(".");
	}
	Result += NamePrivate.ToString();
	return Result;
}

FString UObject::GetFullName(const UObject* StopOuter) const
{
	const FString ClassName = ClassPrivate ? ClassPrivate->GetName() : FString(TEXT("None"));
	return ClassName + TEXT(" ") + GetPathName(StopOuter);
}

UPackage* UObject::GetOutermost() const
{
	const UObject* Top = this;
	while (Top->OuterPrivate)
	{
		Top = Top->OuterPrivate;
	}
	// The walk starts at the object itself, so a package returns itself. A chain that ends in
	// something other than a package gives null.
	return Top->IsA(UPackage::StaticClass()) ? static_cast<UPackage*>(const_cast<UObject*>(Top)) : nullptr;
}

UObject* UObject::GetTypedOuter(UClass* Target) const
{
	// Starts at the outer, so the object never returns itself even when it is of the wanted class.
	// The nearest match wins.
	for (UObject* Outer = OuterPrivate; Outer; Outer = Outer->OuterPrivate)
	{
		if (Outer->IsA(Target))
		{
			return Outer;
		}
	}
	return nullptr;
}

bool UObject::IsIn(const UObject* SomeOuter) const
{
	for (UObject* Outer = OuterPrivate; Outer; Outer = Outer->OuterPrivate)
	{
		if (Outer == SomeOuter)
		{
			return true;
		}
	}
	// Asking about a null outer gives true for every object, while an object is not considered to
	// be in itself.
	return SomeOuter == nullptr;
}

bool UObject::IsA(const UClass* SomeBase) const
{
	return SomeBase && ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

UObject* UObject::GetArchetype() const
{
	if (HasAnyFlags(RF_ClassDefaultObject) || ClassPrivate == nullptr)
	{
		return nullptr;
	}
	return ClassPrivate->GetDefaultObject();
}

bool UObject::IsTemplate(EObjectFlags TemplateTypes) const
{
	// Outers count too, so a subobject inside a class default object is a template even if it
	// lacks the flag itself.
	for (const UObject* Test = this; Test; Test = Test->OuterPrivate)
	{
		if (Test->HasAnyFlags(TemplateTypes))
		{
			return true;
		}
	}
	return false;
}

bool UObject::IsDefaultSubobject() const
{
	return HasAnyFlags(RF_DefaultSubObject);
}

bool UObject::IsPendingKill() const
{
	const FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex);
	// An object without an array item reports false here, and the setters below do nothing for it.
	return Item && Item->IsPendingKill();
}

void UObject::MarkPendingKill()
{
	if (FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex))
	{
		Item->SetFlags(EInternalObjectFlags::PendingKill);
	}
}

void UObject::ClearPendingKill()
{
	if (FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex))
	{
		Item->ClearFlags(EInternalObjectFlags::PendingKill);
	}
}

bool UObject::IsUnreachable() const
{
	const FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex);
	return Item && Item->IsUnreachable();
}

void UObject::AddToRoot()
{
	if (FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex))
	{
		Item->SetFlags(EInternalObjectFlags::RootSet);
	}
}

void UObject::RemoveFromRoot()
{
	if (FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex))
	{
		Item->ClearFlags(EInternalObjectFlags::RootSet);
	}
}

bool UObject::IsRooted() const
{
	const FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex);
	return Item && Item->IsRootSet();
}

bool UObject::IsValidLowLevel() const
{
	const int32 Index = GUObjectArray.ObjectToIndex(this);
	// The array's answer for this pointer must agree with the index stored in the object, and a
	// class must be set.
	return Index != INDEX_NONE && Index == InternalIndex && ClassPrivate != nullptr;
}

bool UObject::IsValidLowLevelFast(bool bRecursive) const
{
	(void)bRecursive;
	return IsValidLowLevel();
}

void UObject::ConditionalBeginDestroy()
{
	if (!HasAnyFlags(RF_BeginDestroyed))
	{
		// Set before the call, so a nested request from within BeginDestroy does not run it a
		// second time. ConditionalFinishDestroy follows the same order.
		SetFlags(RF_BeginDestroyed);
		BeginDestroy();
	}
}

void UObject::ConditionalFinishDestroy()
{
	if (!HasAnyFlags(RF_FinishDestroyed))
	{
		SetFlags(RF_FinishDestroyed);
		FinishDestroy();
	}
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient)
{
	// Only finds something while this object is under construction on the current thread. At other
	// times the result is null and no subobject is made.
	FObjectInitializer* Initializer = FHostObjectSystem::FindInitializerFor(this);
	if (Initializer == nullptr)
	{
		return nullptr;
	}
	return Initializer->CreateDefaultSubobject(this, SubobjectFName, ReturnType, ClassToCreateByDefault, bIsRequired, bIsTransient);
}

bool IsValid(const UObject* Test)
{
	return Test && !Test->IsPendingKill();
}

FString GetNameSafe(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("None"));
}

FString GetPathNameSafe(const UObject* Object)
{
	return Object ? Object->GetPathName() : FString(TEXT("None"));
}

FString GetFullNameSafe(const UObject* Object)
{
	return Object ? Object->GetFullName() : FString(TEXT("None"));
}
