#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/Casts.h"

class UWorld;
class UFunction;
struct FLifetimeProperty;

enum ERenameFlags
{
	REN_None = 0x0000,
	REN_ForceNoResetLoaders = 0x0001,
	REN_Test = 0x0002,
	REN_DoNotDirty = 0x0004,
	REN_DontCreateRedirectors = 0x0010,
	REN_NonTransactional = 0x0020,
	REN_ForceGlobalUnique = 0x0040,
	REN_SkipGeneratedClasses = 0x0080,
};

/**
 * Base of every reflected object. The object system creates objects (NewObject), names them uniquely within their
 * outer, tracks them in the global object array and frees those that nothing reaches (CollectGarbage).
 */
class COREUOBJECT_API UObject
{
	DECLARE_CLASS(UObject, UObject, CLASS_Abstract | CLASS_NoExport | CLASS_Intrinsic | CLASS_Native, CASTCLASS_None, TEXT("/Script/CoreUObject"), NO_API)

public:
	static const TCHAR* StaticConfigName() { return TEXT("Engine"); }
	static void __DefaultConstructor(const FObjectInitializer& X) { new ((EInternal*)X.GetObj()) UObject(X); }

	// Both constructors take class, name, outer and flags from the initializer that NewObject put in place.
	UObject();
	UObject(const FObjectInitializer& ObjectInitializer);
	virtual ~UObject();

	UObject(const UObject&) = delete;
	UObject(UObject&&) = delete;

	// Lifecycle.
	virtual void PostInitProperties();
	virtual void PostLoad();
	virtual void PostCDOContruct() {}
	virtual void BeginDestroy();
	virtual bool IsReadyForFinishDestroy() { return true; }
	virtual void FinishDestroy();
	virtual bool Modify(bool bAlwaysMarkDirty = true);
	virtual bool Rename(const TCHAR* NewName = nullptr, UObject* NewOuter = nullptr, ERenameFlags Flags = REN_None);

	// The world this object lives in; objects without one (and class default objects) answer null.
	virtual UWorld* GetWorld() const;

	// Networking hooks; the engine layer overrides them.
	virtual void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const;
	virtual bool IsSupportedForNetworking() const { return false; }
	virtual bool IsNameStableForNetworking() const { return true; }

	virtual FString GetDesc() { return FString(); }
	virtual FString GetDetailedInfoInternal() const { return FString(TEXT("No_Detailed_Info_Specified")); }

	// Reports references the reflected properties do not describe. Subclasses hide it and call Super's.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// Reflected functions.
	UFunction* FindFunction(FName InName) const;
	UFunction* FindFunctionChecked(FName InName) const;
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	// Config values of CPF_Config properties from the class's config section (defined with the config system).
	void LoadConfig(UClass* ConfigClass = nullptr, const TCHAR* Filename = nullptr);

	// Identity.
	UClass* GetClass() const { return ClassPrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	void GetName(FString& ResultString) const { ResultString = NamePrivate.ToString(); }
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	FString GetFullName(const UObject* StopOuter = nullptr) const;
	UPackage* GetOutermost() const;
	UPackage* GetPackage() const { return GetOutermost(); }
	uint32 GetUniqueID() const { return (uint32)InternalIndex; }
	UObject* GetTypedOuter(UClass* Target) const;
	template <typename T>
	T* GetTypedOuter() const
	{
		return static_cast<T*>(GetTypedOuter(T::StaticClass()));
	}
	bool IsIn(const UObject* SomeOuter) const;
	bool IsA(const UClass* SomeBase) const;
	template <class T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}
	UObject* GetArchetype() const;
	bool IsTemplate(EObjectFlags TemplateTypes = RF_ArchetypeObject | RF_ClassDefaultObject) const;
	bool IsDefaultSubobject() const;

	// Flags.
	EObjectFlags GetFlags() const { return ObjectFlags; }
	void SetFlags(EObjectFlags NewFlags) { ObjectFlags |= NewFlags; }
	void ClearFlags(EObjectFlags FlagsToClear) { ObjectFlags &= ~FlagsToClear; }
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) != 0; }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (ObjectFlags & FlagsToCheck) == FlagsToCheck; }

	// Lifetime.
	bool IsPendingKill() const;
	void MarkPendingKill();
	void ClearPendingKill();
	bool IsUnreachable() const;
	bool IsPendingKillOrUnreachable() const { return IsPendingKill() || IsUnreachable(); }
	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const;
	bool IsValidLowLevel() const;
	bool IsValidLowLevelFast(bool bRecursive = true) const;
	void ConditionalBeginDestroy();
	void ConditionalFinishDestroy();

	// Creates a subobject of this object; only valid while this object's constructor runs.
	template <class TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, true, bTransient));
	}
	// A subobject that a subclass may leave out with FObjectInitializer::DoNotCreateDefaultSubobject; null then.
	template <class TReturnType>
	TReturnType* CreateOptionalDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, false, bTransient));
	}
	template <class TReturnType, class TClassToConstructByDefault>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, TReturnType::StaticClass(), TClassToConstructByDefault::StaticClass(), true, bTransient));
	}
	UObject* CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient);

private:
	friend class FUObjectArray;
	friend class FHostObjectSystem;

	void InitFromInitializer(const FObjectInitializer& Initializer);

	EObjectFlags ObjectFlags = RF_NoFlags;
	int32 InternalIndex = -1;
	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
};

// True for a live object that is not pending kill.
COREUOBJECT_API bool IsValid(const UObject* Test);

// Names that tolerate a null object ("None").
COREUOBJECT_API FString GetNameSafe(const UObject* Object);
COREUOBJECT_API FString GetPathNameSafe(const UObject* Object);
COREUOBJECT_API FString GetFullNameSafe(const UObject* Object);

#include "UObject/Class.h"
#include "UObject/Package.h"
