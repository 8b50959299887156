#include "Tienda/TiendaPerzonalizarEquipo.h"
