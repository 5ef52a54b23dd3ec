#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// A fixed set of threads that share numbered pieces of work with the thread that asks for it. The threads are made
// at the first run that can use them and kept until the pool goes; a run allocates nothing.
class FHostRenderWorkers
{
public:
	// ThreadCount counts the calling thread: 1 runs every piece on the caller.
	explicit FHostRenderWorkers(int32 InThreadCount);
	~FHostRenderWorkers();

	FHostRenderWorkers(const FHostRenderWorkers&) = delete;
	FHostRenderWorkers& operator=(const FHostRenderWorkers&) = delete;

	int32 GetThreadCount() const { return ThreadCount; }

	// Calls Job once for every piece in [0, NumPieces), in no set order and on any of the threads; returns when all
	// pieces are done.
	void Run(int32 NumPieces, TFunctionRef<void(int32)> Job);

private:
	void Start();
	void WorkerLoop();
	void TakePieces(const TFunctionRef<void(int32)>& Job, int32 NumPieces);

	const int32 ThreadCount;
	std::vector<std::thread> Threads;
	std::mutex Mutex;
	std::condition_variable WorkReady;
	std::condition_variable WorkDone;
	// Guarded by Mutex: the run the workers are asked to join, and how many of them finished it.
	uint64 Generation = 0;
	int32 FinishedWorkers = 0;
	bool bStopping = false;
	const TFunctionRef<void(int32)>* CurrentJob = nullptr;
	int32 CurrentPieces = 0;
	std::atomic<int32> NextPiece{0};
};
