#include "ui/Startup.h"

int main(int argc, char* argv[])
{
    return ui::RunPitwise(argc, argv);
}
