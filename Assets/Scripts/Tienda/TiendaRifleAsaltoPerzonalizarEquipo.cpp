#include "Tienda/TiendaRifleAsaltoPerzonalizarEquipo.h"
