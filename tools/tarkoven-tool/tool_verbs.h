#pragma once
// Entry points of tarkoven-tool's verbs; argv[0] is the verb itself.
int RunReplayVerb(int argc, char** argv);
int RunMapInfoVerb(int argc, char** argv);
int RunMapRenderVerb(int argc, char** argv);
int RunFrameDumpVerb(int argc, char** argv);
int RunBenchVerb(int argc, char** argv);
int RunSoakVerb(int argc, char** argv);
int RunSceneVerb(int argc, char** argv);
int RunSimVerb(int argc, char** argv);
int RunPilotVerb(int argc, char** argv);
int RunDataCheckVerb(int argc, char** argv);
int RunBalanceVerb(int argc, char** argv);
int RunReplayTimingVerb(int argc, char** argv);
int RunLatencyVerb(int argc, char** argv);

// The whole command line the tool was started with, as main received it.
char** ToolCommand();
