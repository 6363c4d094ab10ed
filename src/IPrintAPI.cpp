#include "IPrintAPI.h"

IPrintAPI::~IPrintAPI() {}
