#include "messages/MessageSets.h"

// Norwegian Bokmal error messages. Not translated yet: every key keeps its English text.
void fill_error_messages_nb_NO(MessageMap& /*messages*/) {}
