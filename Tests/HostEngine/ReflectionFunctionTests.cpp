/*
 * Checks functions that are found and called by name, from their parameter lists and flags to
 * remote calls. A call by name looks up the function, fills an FParameterBlock, passes its memory
 * to ProcessEvent and reads the results back from the same memory. For remote calls FScopedRoute
 * places RecordRoute in a process-wide hook, which notes the function name in GRouteRecord and
 * decides whether the call still runs locally. Both helpers clean up in their destructors, so a
 * test that ends early leaves neither memory nor hook behind.
 */
#include "CoreMinimal.h"
#include "ReflectionFunctionTypes.h"
#include "UObject/Class.h"
#include "UObject/HostRPCHooks.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

namespace
{
	// A parameter block built from the function's properties, as code that calls functions by name builds it.
	class FParameterBlock
	{
	public:
		explicit FParameterBlock(UFunction* InFunction) : Function(InFunction)
		{
			// A function without parameters can have a ParmsSize of 0; one byte is requested then,
			// so Memory still points to a real block.
			Memory = static_cast<uint8*>(FMemory::MallocZeroed(Function->ParmsSize ? Function->ParmsSize : 1, 16));
			// Strings and arrays must be constructed before Get hands out references to them,
			// since assigning to them needs a live object.
			Function->InitializeStruct(Memory);
		}
		~FParameterBlock()
		{
			// Values are destroyed before the block is freed, so that arrays and strings release
			// their own storage, including what the call wrote into them.
			Function->DestroyStruct(Memory);
			FMemory::Free(Memory);
		}

		template <typename T>
		T& Get(const TCHAR* Name)
		{
			// Name must be a parameter of the function and T its real type, since the address is
			// cast without a check. The reference points into the block and ends with it.
			return *Function->FindPropertyByName(Name)->ContainerPtrToValuePtr<T>(Memory);
		}

		UFunction* Function;
		// Owned by the block: allocated in the constructor and freed in the destructor. Function
		// is only borrowed.
		uint8* Memory;
	};

	struct FRouteRecord
	{
		TArray<FString> Routed;
		// The answer RecordRoute gives: true takes the call over, false lets it run locally as
		// well.
		bool bConsume = true;
	};
	// Global because the hook is a plain function pointer, which cannot carry state of its own.
	FRouteRecord GRouteRecord;

	bool RecordRoute(UObject* Object, UFunction* Function, void* Parms)
	{
		(void)Object;
		(void)Parms;
		GRouteRecord.Routed.Add(Function->GetName());
		return GRouteRecord.bConsume;
	}

	// Installs a networking route for one test.
	struct FScopedRoute
	{
		explicit FScopedRoute(bool bConsume)
		{
			// Drops the names recorded by an earlier route. This has to come before bConsume is
			// set, as it puts back the default of true.
			GRouteRecord = FRouteRecord();
			GRouteRecord.bConsume = bConsume;
			FHostRPCHooks::Route = &RecordRoute;
		}
		// Clears the hook and does not restore an earlier one, so these scopes must not be nested.
		~FScopedRoute() { FHostRPCHooks::Route = nullptr; }
	};
}

TEST(ReflectionFunction, InteractionByNameFindsTheInteractorParameter)
{
	UReflectionTestInteractable* Target = NewObject<UReflectionTestInteractable>();
	UObject* Interactor = NewObject<UReflectionTestInteractable>();
	UFunction* Function = Target->FindFunction(TEXT("PellmoorInteract"));
	ASSERT_NE(Function, nullptr);
	EXPECT_EQ(Function->NumParms, 1);
	EXPECT_EQ(Function->GetReturnProperty(), nullptr);
	EXPECT_EQ(Function->GetOuterUClass(), UReflectionTestInteractable::StaticClass());
	// FNAME_Find looks a name up without adding it. A result other than None shows that the
	// parameter name was already registered by the reflection data.
	const FName InteractorName(TEXT("Interactor"), FNAME_Find);
	ASSERT_FALSE(InteractorName.IsNone());
	FObjectProperty* Parameter = nullptr;
	for (TFieldIterator<FObjectProperty> It(Function); It; ++It)
	{
		// Walks all object parameters and replaces the pointer only on a match, so it stays null
		// when no name fits.
		Parameter = It->GetFName() == InteractorName ? *It : Parameter;
	}
	ASSERT_NE(Parameter, nullptr);
	EXPECT_TRUE(Parameter->HasAnyPropertyFlags(CPF_Parm));
	EXPECT_EQ(Parameter->PropertyClass, UObject::StaticClass());
	EXPECT_GE(Function->ParmsSize, (int32)sizeof(UObject*));

	FParameterBlock Parms(Function);
	Parameter->SetObjectPropertyValue_InContainer(Parms.Memory, Interactor);
	Target->ProcessEvent(Function, Parms.Memory);
	EXPECT_EQ(Target->LastInteractor, Interactor);

	// Function names are found regardless of case.
	EXPECT_EQ(Target->FindFunction(TEXT("pellmoorinteract")), Function);
	EXPECT_EQ(Target->FindFunction(TEXT("NoSuchFunction")), nullptr);
}

TEST(ReflectionFunction, ParametersAreListedInDeclarationOrderWithTheirFlags)
{
	struct FCase
	{
		const TCHAR* Function;
		TArray<FString> Parameters;
		TArray<EPropertyFlags> Flags;
	};
	// Flags run parallel to Parameters, index by index. The return value is listed last and counts
	// as a parameter, so ScoreFor has three. A parameter taken by reference, such as Values, is an
	// out parameter with CPF_ReferenceParm added.
	const FCase Cases[] = {
		{ TEXT("ScoreFor"), { TEXT("Label"), TEXT("OutBonus"), TEXT("ReturnValue") }, { CPF_Parm | CPF_ConstParm, CPF_Parm | CPF_OutParm, CPF_Parm | CPF_OutParm | CPF_ReturnParm } },
		{ TEXT("GetNames"), { TEXT("Values"), TEXT("Prefix"), TEXT("ReturnValue") }, { CPF_Parm | CPF_OutParm | CPF_ReferenceParm, CPF_Parm, CPF_Parm | CPF_OutParm | CPF_ReturnParm } },
		{ TEXT("Twice"), { TEXT("Value"), TEXT("ReturnValue") }, { CPF_Parm, CPF_Parm | CPF_ReturnParm } },
		{ TEXT("MulticastPing"), {}, {} },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Function);
		UFunction* Function = UReflectionTestInteractable::StaticClass()->FindFunctionByName(Case.Function);
		ASSERT_NE(Function, nullptr);
		TArray<FString> Names;
		int32 Index = 0;
		for (TFieldIterator<FProperty> It(Function); It; ++It, ++Index)
		{
			Names.Add(It->GetName());
			// Only the listed flags are required; a parameter may carry more.
			EXPECT_TRUE(It->HasAllPropertyFlags(Case.Flags[Index])) << *It->GetName();
		}
		EXPECT_EQ(Names, Case.Parameters);
		EXPECT_EQ(Function->NumParms, Case.Parameters.Num());
	}
	EXPECT_TRUE(UReflectionTestInteractable::StaticClass()->FindFunctionByName(TEXT("GetNames"))->GetReturnProperty()->IsA<FArrayProperty>());
}

TEST(ReflectionFunction, FunctionFlagsFollowTheSpecifiers)
{
	struct FCase
	{
		const TCHAR* Function;
		EFunctionFlags Flags;
		EFunctionFlags AbsentFlags;
	};
	// The first set must be present in full and none of the second may be. Describe, for example,
	// is an event without FUNC_Native, and ClientNotify is a remote call without FUNC_NetReliable.
	const FCase Cases[] = {
		{ TEXT("PellmoorInteract"), FUNC_Native | FUNC_BlueprintCallable | FUNC_Public | FUNC_Final, FUNC_Event | FUNC_Net },
		{ TEXT("ScoreFor"), FUNC_Native | FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable | FUNC_HasOutParms, FUNC_Net },
		{ TEXT("Describe"), FUNC_Event | FUNC_BlueprintEvent | FUNC_Const, FUNC_Native },
		{ TEXT("ServerSetValue"), FUNC_Net | FUNC_NetServer | FUNC_NetReliable | FUNC_NetValidate | FUNC_Native, FUNC_NetClient },
		{ TEXT("ClientNotify"), FUNC_Net | FUNC_NetClient, FUNC_NetReliable | FUNC_NetValidate },
		{ TEXT("MulticastPing"), FUNC_Net | FUNC_NetMulticast | FUNC_NetReliable, FUNC_NetServer },
		{ TEXT("Twice"), FUNC_Static | FUNC_BlueprintPure | FUNC_BlueprintCallable, FUNC_Const },
		{ TEXT("GetNames"), FUNC_Const | FUNC_HasDefaults | FUNC_HasOutParms, FUNC_Static },
		{ TEXT("Poke"), FUNC_Exec, FUNC_BlueprintCallable },
		{ TEXT("HiddenHelper"), FUNC_Private | FUNC_Native, FUNC_Public },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Function);
		UFunction* Function = UReflectionTestInteractable::StaticClass()->FindFunctionByName(Case.Function);
		ASSERT_NE(Function, nullptr);
		EXPECT_TRUE(Function->HasAllFunctionFlags(Case.Flags));
		EXPECT_FALSE(Function->HasAnyFunctionFlags(Case.AbsentFlags));
	}
}

TEST(ReflectionFunction, ProcessEventPassesOutParametersAndReturnValues)
{
	UReflectionTestInteractable* Target = NewObject<UReflectionTestInteractable>();
	UFunction* GetNames = Target->FindFunction(TEXT("GetNames"));
	FParameterBlock Parms(GetNames);
	Parms.Get<TArray<int32>>(TEXT("Values")) = { 1, 2 };
	Parms.Get<FName>(TEXT("Prefix")) = TEXT("N");
	Target->ProcessEvent(GetNames, Parms.Memory);
	// Values goes in and comes out through the same slot: { 1, 2 } returns as { 10, 20 }. The
	// names are N1 and N2 and not N10 and N20, so they follow the values passed in.
	EXPECT_EQ(Parms.Get<TArray<int32>>(TEXT("Values")), TArray<int32>({ 10, 20 }));
	EXPECT_EQ(Parms.Get<TArray<FName>>(TEXT("ReturnValue")), TArray<FName>({ TEXT("N1"), TEXT("N2") }));

	UFunction* Twice = Target->FindFunction(TEXT("Twice"));
	FParameterBlock TwiceParms(Twice);
	TwiceParms.Get<int32>(TEXT("Value")) = 21;
	// Twice is static, so the default object will do as the target and no instance is needed: 21
	// goes in and 42 comes back.
	GetDefault<UReflectionTestInteractable>()->GetClass()->GetDefaultObject()->ProcessEvent(Twice, TwiceParms.Memory);
	EXPECT_EQ(TwiceParms.Get<int32>(TEXT("ReturnValue")), 42);

	UFunction* Hidden = Target->FindFunction(TEXT("HiddenHelper"));
	FParameterBlock HiddenParms(Hidden);
	HiddenParms.Get<int32>(TEXT("Amount")) = 4;
	Target->ProcessEvent(Hidden, HiddenParms.Memory);
	EXPECT_EQ(Target->GetHiddenTotal(), 4);

	// A null function, or a null block for a function that takes parameters, is ignored. The total
	// staying at 4 shows that HiddenHelper did not run again.
	Target->ProcessEvent(nullptr, nullptr);
	Target->ProcessEvent(Hidden, nullptr);
	EXPECT_EQ(Target->GetHiddenTotal(), 4);
}

TEST(ReflectionFunction, NativeEventsRunTheMostDerivedImplementation)
{
	UReflectionTestInteractable* Base = NewObject<UReflectionTestInteractable>();
	UReflectionTestInteractable* Child = NewObject<UReflectionTestInteractableChild>();
	int32 Bonus = 0;
	EXPECT_EQ(Base->ScoreFor(TEXT("abc"), Bonus), 3);
	EXPECT_EQ(Bonus, 10);
	// Child is held through a base pointer, yet its own version runs: the same text scores 300
	// with bonus 20, against 3 and 10 for Base.
	EXPECT_EQ(Child->ScoreFor(TEXT("abc"), Bonus), 300);
	EXPECT_EQ(Bonus, 20);
	// The subclass replaces the implementation but declares no new function, so both lookups
	// return one UFunction and the choice is made when it is called.
	EXPECT_EQ(Child->FindFunction(TEXT("ScoreFor")), Base->FindFunction(TEXT("ScoreFor")));
}

TEST(ReflectionFunction, ImplementableEventsWithoutImplementationReturnDefaults)
{
	UReflectionTestInteractable* Target = NewObject<UReflectionTestInteractable>();
	EXPECT_TRUE(Target->Describe().IsEmpty());
	// There is no native code behind this event, so calling it gives the default of its return
	// type, an empty string.
	EXPECT_EQ(Target->FindFunction(TEXT("Describe"))->GetNativeFunc(), nullptr);
}

TEST(ReflectionFunction, RemoteCallsRunLocallyWithoutARoute)
{
	UReflectionTestInteractable* Target = NewObject<UReflectionTestInteractable>();
	Target->ServerSetValue(5);
	EXPECT_EQ(Target->Value, 5);
	// ServerSetValue carries FUNC_NetValidate, and -1 is turned down even in a local call: Value
	// keeps the 5 from before.
	Target->ServerSetValue(-1);
	EXPECT_EQ(Target->Value, 5);
	Target->ClientNotify(TEXT("hello"));
	EXPECT_EQ(Target->Messages, TArray<FString>({ TEXT("hello") }));
	Target->MulticastPing();
	EXPECT_EQ(Target->Pings, 1);
}

TEST(ReflectionFunction, RouteTakesRemoteCallsOnly)
{
	UReflectionTestInteractable* Target = NewObject<UReflectionTestInteractable>();
	{
		FScopedRoute Route(true);
		Target->ServerSetValue(7);
		Target->ClientNotify(TEXT("routed"));
		// Not a network function, so it runs at once and never reaches the route. That is why the
		// record holds two names for three calls.
		Target->PellmoorInteract(Target);
		EXPECT_EQ(GRouteRecord.Routed, TArray<FString>({ TEXT("ServerSetValue"), TEXT("ClientNotify") }));
		EXPECT_EQ(Target->Value, 0);
		EXPECT_EQ(Target->Messages.Num(), 0);
		EXPECT_EQ(Target->LastInteractor, Target);

		// The receiving side runs the call itself, past the route.
		int32 NewValue = 9;
		// Invoke takes the address of a parameter block. The function has one int32 parameter, so
		// the variable itself can serve as the block.
		Target->FindFunction(TEXT("ServerSetValue"))->Invoke(Target, &NewValue);
		EXPECT_EQ(Target->Value, 9);
	}
	{
		FScopedRoute Route(false);
		// The new scope has emptied the record, so only this call is listed. With false the route
		// sees the call and it still runs here, which brings Pings to 1.
		Target->MulticastPing();
		EXPECT_EQ(GRouteRecord.Routed, TArray<FString>({ TEXT("MulticastPing") }));
		EXPECT_EQ(Target->Pings, 1);
	}
}
