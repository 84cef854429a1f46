/*
 * Passes the process arguments to CQuorvelApp::main and returns its exit status.
 */
#include "app/cquorvelapp.h"

int main(int argc, char *argv[])
{
    return CQuorvelApp::main(argc, argv);
}
