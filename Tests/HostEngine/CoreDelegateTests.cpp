/*
 * Exercises multicast and single-cast delegates by letting handlers append text to a log and
 * comparing it with the expected call order. FListener supplies the member-function targets, bound
 * raw or through a shared pointer, and lambdas cover captures and payloads. The tests then change
 * bindings between calls and from inside running handlers, so the log shows both who was called
 * and who was skipped.
 */
#include "CoreMinimal.h"

#include <gtest/gtest.h>

DECLARE_MULTICAST_DELEGATE_OneParam(FCoreTestEvent, int32);
DECLARE_DELEGATE_RetVal_OneParam(int32, FCoreTestQuery, int32);
DECLARE_DELEGATE(FCoreTestSimple);

namespace
{
	struct FListener : TSharedFromThis<FListener>
	{
		// Not owned, and null until a test sets it; it must point to a live array before either
		// event handler runs.
		TArray<FString>* Log = nullptr;
		FString Name;
		void OnEvent(int32 Value) { Log->Add(FString::Printf(TEXT("%s:%d"), *Name, (int)Value)); }
		void OnEventWithPayload(int32 Value, int32 Payload) { Log->Add(FString::Printf(TEXT("%s:%d+%d"), *Name, (int)Value, (int)Payload)); }
		int32 Twice(int32 Value) const { return Value * 2; }
	};
}

TEST(CoreDelegates, BroadcastInBindingOrderAndSkipsDeadTargets)
{
	TArray<FString> Log;
	FCoreTestEvent Event;
	FListener Raw;
	Raw.Log = &Log;
	Raw.Name = TEXT("raw");
	TSharedPtr<FListener> Shared = MakeShared<FListener>();
	Shared->Log = &Log;
	Shared->Name = TEXT("sp");

	Event.AddLambda([&Log](int32 Value) { Log.Add(FString::Printf(TEXT("lambda:%d"), (int)Value)); });
	Event.AddRaw(&Raw, &FListener::OnEvent);
	// The binding does not keep the listener alive: once Shared is reset below, its "sp" line
	// drops out of the next broadcast.
	Event.AddSP(Shared.ToSharedRef(), &FListener::OnEvent);
	// The trailing 5 is a payload stored with the binding and passed after the broadcast value,
	// giving "raw:1+5".
	Event.AddRaw(&Raw, &FListener::OnEventWithPayload, 5);
	// Without a UObject, a UObject binding behaves like a raw one.
	Event.AddUObject(&Raw, &FListener::OnEvent);
	EXPECT_TRUE(Event.IsBound());
	EXPECT_TRUE(Event.IsBoundToObject(&Raw));

	Event.Broadcast(1);
	EXPECT_EQ(Log, (TArray<FString>{TEXT("lambda:1"), TEXT("raw:1"), TEXT("sp:1"), TEXT("raw:1+5"), TEXT("raw:1")}));

	Log.Reset();
	Shared.Reset();
	Event.Broadcast(2);
	EXPECT_EQ(Log, (TArray<FString>{TEXT("lambda:2"), TEXT("raw:2"), TEXT("raw:2+5"), TEXT("raw:2")}));

	Log.Reset();
	// Three bindings target Raw: OnEvent, the payload version and the AddUObject one. The lambda
	// has no target object and stays.
	EXPECT_EQ(Event.RemoveAll(&Raw), 3);
	Event.Broadcast(3);
	EXPECT_EQ(Log, (TArray<FString>{TEXT("lambda:3")}));
	Event.Clear();
	EXPECT_FALSE(Event.IsBound());
}

TEST(CoreDelegates, ChangesDuringBroadcast)
{
	TArray<FString> Log;
	FCoreTestEvent Event;
	FDelegateHandle SecondHandle;
	FDelegateHandle SelfHandle;
	int32 Depth = 0;

	// First handler: removes the second (not yet called), adds a new one (not called this time) and
	// broadcasts again once.
	Event.AddLambda([&](int32 Value) {
		Log.Add(FString::Printf(TEXT("first:%d"), (int)Value));
		if (Value == 1)
		{
			EXPECT_TRUE(Event.Remove(SecondHandle));
			Event.AddLambda([&Log](int32 Inner) { Log.Add(FString::Printf(TEXT("added:%d"), (int)Inner)); });
			// Depth rises and falls around the nested broadcast, so a final 0 confirms that the
			// inner call returned here.
			++Depth;
			Event.Broadcast(10);
			--Depth;
		}
	});
	SecondHandle = Event.AddLambda([&Log](int32 Value) { Log.Add(FString::Printf(TEXT("second:%d"), (int)Value)); });
	// Third handler removes itself while it runs; its captures must stay valid until it returns.
	const FString Label(TEXT("self"));
	// SelfHandle is captured by reference because it is assigned only after the lambda exists; a
	// copy would hold the unset handle. Label is copied so that the lambda owns something that
	// could be destroyed too early.
	SelfHandle = Event.AddLambda([&, Label](int32 Value) {
		Event.Remove(SelfHandle);
		Log.Add(FString::Printf(TEXT("%s:%d"), *Label, (int)Value));
	});

	// The outer call logs first:1, drops second and starts the nested call, which logs first:10,
	// self:10 and added:10. Back outside, self has removed itself and added was bound after this
	// broadcast began, so nothing more is logged.
	Event.Broadcast(1);
	EXPECT_EQ(Depth, 0);
	EXPECT_EQ(Log, (TArray<FString>{TEXT("first:1"), TEXT("first:10"), TEXT("self:10"), TEXT("added:10")}));

	Log.Reset();
	Event.Broadcast(2);
	EXPECT_EQ(Log, (TArray<FString>{TEXT("first:2"), TEXT("added:2")}));
	// A handle whose binding is already gone is reported as not found.
	EXPECT_FALSE(Event.Remove(SecondHandle));

	// Clearing from inside a handler stops the handlers after it.
	Log.Reset();
	FCoreTestEvent Clearing;
	// The entry is logged before Clear, so the log proves that this handler ran and the next one
	// did not.
	Clearing.AddLambda([&](int32) { Log.Add(TEXT("clear")); Clearing.Clear(); });
	Clearing.AddLambda([&](int32) { Log.Add(TEXT("after")); });
	Clearing.Broadcast(0);
	EXPECT_EQ(Log, (TArray<FString>{TEXT("clear")}));
	EXPECT_FALSE(Clearing.IsBound());
}

TEST(CoreDelegates, SingleCast)
{
	FCoreTestQuery Query;
	EXPECT_FALSE(Query.IsBound());
	FListener Listener;
	Query.BindRaw(&Listener, &FListener::Twice);
	EXPECT_EQ(Query.Execute(21), 42);
	// Binding again replaces the raw binding. The payload 100 arrives as Offset, so Execute(1)
	// gives 101.
	Query.BindLambda([](int32 Value, int32 Offset) { return Value + Offset; }, 100);
	EXPECT_EQ(Query.Execute(1), 101);
	// The copy has its own binding and still works after the source is unbound.
	const FCoreTestQuery Copy = Query;
	Query.Unbind();
	EXPECT_FALSE(Query.IsBound());
	EXPECT_EQ(Copy.Execute(2), 102);

	TSharedPtr<FListener> Shared = MakeShared<FListener>();
	// Only a plain pointer is passed, so the weak link has to come from the listener's
	// TSharedFromThis base.
	Query.BindSP(Shared.Get(), &FListener::Twice);
	EXPECT_EQ(Query.Execute(4), 8);
	Shared.Reset();
	// Nobody called Unbind: the expired target alone makes the delegate unbound.
	EXPECT_FALSE(Query.IsBound());

	FCoreTestSimple Simple;
	EXPECT_FALSE(Simple.ExecuteIfBound());
	int32 Calls = 0;
	// The lambda destroys its own binding while running. The first call still reports success, and
	// the second finds nothing to run.
	Simple.BindLambda([&Calls, &Simple]() {
		++Calls;
		Simple.Unbind();
	});
	EXPECT_TRUE(Simple.ExecuteIfBound());
	EXPECT_FALSE(Simple.ExecuteIfBound());
	EXPECT_EQ(Calls, 1);
}
