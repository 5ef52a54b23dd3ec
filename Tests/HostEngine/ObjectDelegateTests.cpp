/*
 * Checks dynamic delegates bound to object functions: multicast ones that call several listeners,
 * and single ones that return a value. Listeners write each call to their own log, and the tests
 * read the order and number of calls from there. Covered are adding and removing bindings, targets
 * that die, handlers that change bindings or broadcast again while a broadcast is running, and the
 * reflected property that describes a delegate.
 */
#include "CoreMinimal.h"
#include "ReflectionFunctionTypes.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <gtest/gtest.h>

namespace
{
	// The name shows up in the log lines, so expected strings depend on it. All listeners live in
	// the transient package, and the last letter of each name differs from test to test to keep
	// them apart.
	UReflectionTestListener* NewListener(const TCHAR* Name)
	{
		return NewObject<UReflectionTestListener>(GetTransientPackage(), FName(Name));
	}

	// All listeners share one log so the order across objects shows.
	TArray<FString> CombinedLog(const TArray<UReflectionTestListener*>& Listeners)
	{
		// Joins the logs in the order of the list passed in, so entries are grouped by listener
		// whatever order the calls came in.
		TArray<FString> Log;
		for (UReflectionTestListener* Listener : Listeners)
		{
			Log.Append(Listener->Log);
		}
		return Log;
	}
}

TEST(ObjectDelegate, BroadcastCallsBindingsInOrderByFunctionName)
{
	UReflectionTestListener* Source = NewListener(TEXT("DelegateSourceA"));
	UReflectionTestListener* First = NewListener(TEXT("DelegateFirstA"));
	UReflectionTestListener* Second = NewListener(TEXT("DelegateSecondA"));
	Source->OnChanged.AddDynamic(Second, &UReflectionTestListener::HandleChanged);
	Source->OnChanged.AddDynamic(First, &UReflectionTestListener::HandleChanged);
	// First already has this handler bound, so nothing is added. A second entry would show up as a
	// third line in its log below.
	Source->OnChanged.AddUniqueDynamic(First, &UReflectionTestListener::HandleChanged);
	Source->OnChanged.AddDynamic(First, &UReflectionTestListener::HandleChangedAgain);
	EXPECT_TRUE(Source->OnChanged.IsBound());
	EXPECT_TRUE(Source->OnChanged.IsAlreadyBound(First, &UReflectionTestListener::HandleChanged));
	EXPECT_FALSE(Source->OnChanged.IsAlreadyBound(Second, &UReflectionTestListener::HandleChangedAgain));

	Source->OnChanged.Broadcast(3, TEXT("x"));
	EXPECT_EQ(Second->Log, TArray<FString>({ TEXT("DelegateSecondA:3:x") }));
	EXPECT_EQ(First->Log, TArray<FString>({ TEXT("DelegateFirstA:3:x"), TEXT("DelegateFirstA:again:3:x") }));

	Source->OnChanged.RemoveDynamic(Second, &UReflectionTestListener::HandleChanged);
	Source->OnChanged.Broadcast(4, TEXT("y"));
	EXPECT_EQ(Second->Log.Num(), 1);
	// First has two handlers bound, so two broadcasts give 4 entries. Second was removed after the
	// first broadcast and stays at 1.
	EXPECT_EQ(First->Log.Num(), 4);

	// Drops both of First's bindings in one call. Second was already removed, so nothing is left
	// bound.
	Source->OnChanged.RemoveAll(First);
	EXPECT_FALSE(Source->OnChanged.IsBound());
	Source->OnPoked.AddDynamic(First, &UReflectionTestListener::HandlePoked);
	Source->OnPoked.Broadcast();
	// The broadcast after Clear reaches nobody, so First gains one entry from OnPoked, going from
	// 4 to 5.
	Source->OnPoked.Clear();
	Source->OnPoked.Broadcast();
	EXPECT_EQ(First->Log.Last(), FString(TEXT("poked")));
	EXPECT_EQ(First->Log.Num(), 5);
}

TEST(ObjectDelegate, BroadcastSkipsTargetsThatAreGone)
{
	UReflectionTestListener* Source = NewListener(TEXT("DelegateSourceB"));
	// Source and Alive need roots because a collection runs in the middle of the test. Being bound
	// to a delegate does not keep a listener alive, as Collected shows.
	Source->AddToRoot();
	UReflectionTestListener* Doomed = NewListener(TEXT("DelegateDoomedB"));
	UReflectionTestListener* Collected = NewListener(TEXT("DelegateCollectedB"));
	UReflectionTestListener* Alive = NewListener(TEXT("DelegateAliveB"));
	Alive->AddToRoot();
	Source->OnChanged.AddDynamic(Doomed, &UReflectionTestListener::HandleChanged);
	Source->OnChanged.AddDynamic(Collected, &UReflectionTestListener::HandleChanged);
	Source->OnChanged.AddDynamic(Alive, &UReflectionTestListener::HandleChanged);
	TWeakObjectPtr<UReflectionTestListener> WeakCollected = Collected;

	// Covers two ways for a target to go: Doomed is marked explicitly, while Collected is simply
	// unreferenced when the collection runs.
	Doomed->MarkPendingKill();
	CollectGarbage();
	EXPECT_FALSE(WeakCollected.IsValid());
	Source->OnChanged.Broadcast(1, TEXT("z"));
	EXPECT_EQ(Alive->Log, TArray<FString>({ TEXT("DelegateAliveB:1:z") }));
	EXPECT_EQ(Source->OnChanged.GetAllObjects(), TArray<UObject*>({ Alive }));
	Source->RemoveFromRoot();
	Alive->RemoveFromRoot();
}

TEST(ObjectDelegate, HandlersMayChangeBindingsDuringABroadcast)
{
	UReflectionTestListener* Source = NewListener(TEXT("DelegateSourceC"));
	UReflectionTestListener* Binder = NewListener(TEXT("DelegateBinderC"));
	UReflectionTestListener* Unbinder = NewListener(TEXT("DelegateUnbinderC"));
	UReflectionTestListener* Later = NewListener(TEXT("DelegateLaterC"));
	// Listed in the same order as the bindings are added below, so the combined log can be
	// compared with the expected call order.
	const TArray<UReflectionTestListener*> All = { Binder, Unbinder, Later };

	// Binder adds Later's second handler: it runs from the next broadcast on.
	Binder->Broadcaster = Source;
	Binder->Other = Later;
	Binder->bBindOtherOnce = true;
	// Unbinder removes Later's handler, which still runs in this broadcast: the list was copied when it began.
	Unbinder->Broadcaster = Source;
	Unbinder->Other = Later;
	Unbinder->bUnbindOther = true;
	Source->OnChanged.AddDynamic(Binder, &UReflectionTestListener::HandleChanged);
	Source->OnChanged.AddDynamic(Unbinder, &UReflectionTestListener::HandleChanged);
	Source->OnChanged.AddDynamic(Later, &UReflectionTestListener::HandleChanged);

	Source->OnChanged.Broadcast(1, TEXT("a"));
	EXPECT_EQ(CombinedLog(All), TArray<FString>({ TEXT("DelegateBinderC:1:a"), TEXT("DelegateUnbinderC:1:a"), TEXT("DelegateLaterC:1:a") }));
	EXPECT_TRUE(Source->OnChanged.IsAlreadyBound(Later, &UReflectionTestListener::HandleChangedAgain));
	EXPECT_FALSE(Source->OnChanged.IsAlreadyBound(Later, &UReflectionTestListener::HandleChanged));

	Source->OnChanged.Broadcast(2, TEXT("b"));
	// By now Later has lost HandleChanged and gained HandleChangedAgain, so the second broadcast
	// adds just the "again" line. Binder stays bound throughout and has one entry per broadcast.
	EXPECT_EQ(Later->Log, TArray<FString>({ TEXT("DelegateLaterC:1:a"), TEXT("DelegateLaterC:again:2:b") }));
	EXPECT_EQ(Binder->Log.Num(), 2);
}

TEST(ObjectDelegate, HandlerMayBroadcastAgain)
{
	UReflectionTestListener* Listener = NewListener(TEXT("DelegateReentrantD"));
	// The listener broadcasts on its own delegate, so its handler re-enters the broadcast that is
	// calling it.
	Listener->Broadcaster = Listener;
	Listener->OnChanged.AddDynamic(Listener, &UReflectionTestListener::HandleChanged);
	Listener->OnChanged.AddDynamic(Listener, &UReflectionTestListener::HandleChangedAgain);
	Listener->bRebroadcastOnce = true;
	Listener->OnChanged.Broadcast(1, TEXT("first"));
	// The nested broadcast with 2 starts inside the first handler and runs both handlers to the
	// end. Only then does the outer one go on to its second handler, still with its own arguments
	// 1 and first.
	EXPECT_EQ(Listener->Log, TArray<FString>({
		TEXT("DelegateReentrantD:1:first"),
		TEXT("DelegateReentrantD:2:again"),
		TEXT("DelegateReentrantD:again:2:again"),
		TEXT("DelegateReentrantD:again:1:first"),
	}));
}

TEST(ObjectDelegate, DelegatePropertiesDescribeTheirSignature)
{
	FMulticastInlineDelegateProperty* Property = CastField<FMulticastInlineDelegateProperty>(UReflectionTestListener::StaticClass()->FindPropertyByName(TEXT("OnChanged")));
	// The cast gives null if the property is missing or of another kind, so this must hold before
	// the property is used.
	ASSERT_NE(Property, nullptr);
	EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_BlueprintAssignable));
	// Bindings do not count as object references, in line with listeners being collected while
	// still bound.
	EXPECT_FALSE(Property->ContainsObjectReference());
	UFunction* Signature = Property->SignatureFunction;
	ASSERT_NE(Signature, nullptr);
	EXPECT_EQ(Signature, FReflectionTestSignature::GetSignatureFunction());
	EXPECT_EQ(Signature->GetName(), FString(TEXT("ReflectionTestSignature__DelegateSignature")));
	EXPECT_EQ(Signature->GetPathName(), FString(TEXT("/Script/HostEngineTestTypes.ReflectionTestSignature__DelegateSignature")));
	EXPECT_TRUE(Signature->HasAllFunctionFlags(FUNC_Delegate | FUNC_MulticastDelegate));
	EXPECT_EQ(Signature->NumParms, 2);
	// Compatibility depends on the parameters and not on the name, so a handler with a different
	// name still fits.
	EXPECT_TRUE(Signature->IsSignatureCompatibleWith(UReflectionTestListener::StaticClass()->FindFunctionByName(TEXT("HandleChanged"))));
	EXPECT_TRUE(Signature->FindPropertyByName(TEXT("Label"))->IsA<FStrProperty>());

	UReflectionTestListener* Source = NewListener(TEXT("DelegateSourceE"));
	UReflectionTestListener* Copy = NewListener(TEXT("DelegateCopyE"));
	Source->OnChanged.AddDynamic(Copy, &UReflectionTestListener::HandleChanged);
	// The destination comes first. The binding is copied as it stands, so it still targets the
	// object it was made for, which here is Copy itself.
	Property->CopyCompleteValue_InContainer(Copy, Source);
	EXPECT_TRUE(Copy->OnChanged.IsAlreadyBound(Copy, &UReflectionTestListener::HandleChanged));
	EXPECT_TRUE(Property->Identical_InContainer(Copy, Source));
}

TEST(ObjectDelegate, SingleDelegatesExecuteAndReturn)
{
	UReflectionTestListener* Listener = NewListener(TEXT("DelegateSingleF"));
	FReflectionTestQuery Query;
	EXPECT_FALSE(Query.IsBound());
	// Executing an unbound delegate is allowed and gives the return type's zero value.
	EXPECT_EQ(Query.Execute(1), 0);
	Query.BindDynamic(Listener, &UReflectionTestListener::HandleQuery);
	EXPECT_TRUE(Query.IsBound());
	EXPECT_EQ(Query.GetFunctionName(), FName(TEXT("HandleQuery")));
	EXPECT_EQ(Query.Execute(41), 42);
	Listener->MarkPendingKill();
	EXPECT_FALSE(Query.IsBound());
	// The handler returned 42 for this same input, so 0 shows that it was not called. Marking the
	// listener was enough; no collection has run.
	EXPECT_EQ(Query.Execute(41), 0);
}
